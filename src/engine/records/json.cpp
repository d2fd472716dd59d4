/*
 * Turns values into JSON and back by walking the descriptions of their types. Writer builds a
 * whole document before it is printed, and Reader parses the whole text before it fills the value
 * in place. Both recurse through a switch over the kind of type, and enter members, items and
 * entries through a FieldPath, which places errors and bounds the depth. Strict reading refuses
 * much that lenient reading converts or passes over, such as quoted numbers and unknown fields.
 */
#include "engine/records/json.h"

#include <algorithm>
#include <set>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/format/strings.h"
#include "engine/records/field_path.h"

namespace Records {

namespace {

using Json = nlohmann::ordered_json;
using Form = LeafType::Form;

constexpr const char* typeTag = "$type";

// Member names in JSON are texts, so a key must be a leaf, which can be turned into a text and
// back.
const LeafType& KeyType(Value key) {
    if (key.type->kind != Kind::Leaf) throw RecordError("JSON cannot have such a key");
    return key.type->As<LeafType>();
}

class Writer {
public:
    explicit Writer(JsonWriting writing) : writing(writing) {}

    Json Write(Value value) {
        const ValueType& type = *value.type;
        Json json;
        switch (type.kind) {
            case Kind::Leaf:
                return WriteLeaf(type.As<LeafType>(), value.address);
            case Kind::Converted:
                // A converted value appears in the document as its stored form only; the callback
                // hands that JSON out through `json`.
                type.As<ConvertedType>().Store(value.address, [&](Value stored) { json = Write(stored); });
                break;
            case Kind::Nullable:
                return WriteNullable(type.As<NullableType>(), value.address);
            case Kind::List:
                return WriteList(type.As<ListType>(), value.address);
            case Kind::Dictionary:
                return WriteDictionary(type.As<DictionaryType>(), value.address);
            case Kind::Record:
                return WriteRecord(type.As<RecordType>(), value.address);
        }
        return json;
    }

private:
    static Json WriteLeaf(const LeafType& type, void* value) {
        // A number or flag whose text is valid JSON is written bare, so 12 stays a number. A
        // string "12" has the Text form and is quoted.
        const std::string text = type.ToText(value);
        // Member names, "NaN" and "Infinity" are no JSON numbers, and stay texts.
        return type.form != Form::Text && Json::accept(text) ? Json::parse(text) : Json(text);
    }

    Json WriteNullable(const NullableType& type, void* holder) {
        const Value content = type.Content(holder);
        if (!content.address) return nullptr;
        const std::string derivedName = DerivedName(type, content);
        if (derivedName.empty()) return Write(content);
        // The tag goes in first, and ordered_json keeps it there as the members follow. The
        // content has to be an object, as `update` throws for anything else.
        Json tagged = Json::object({{typeTag, derivedName}});
        tagged.update(Write(content));
        return tagged;
    }

    Json WriteList(const ListType& type, void* list) {
        Json items = Json::array();
        // The size before the push is the index of the item being written, so an error names the
        // right one.
        type.ForEach(list, [&](Value item) { path.Within(items.size(), [&] { items.push_back(Write(item)); }); });
        return items;
    }

    Json WriteDictionary(const DictionaryType& type, void* dictionary) {
        Json entries = Json::object();
        type.ForEach(dictionary, [&](Value key, Value value) {
            const std::string name = KeyType(key).ToText(key.address);
            // Entries go by the text of their key, so of two keys with the same text the later
            // value stays.
            path.Within(name, [&] { entries[name] = Write(value); });
        });
        return entries;
    }

    Json WriteRecord(const RecordType& type, void* record) {
        Json members = Json::object();
        for (const Field& field : type.Fields(record)) {
            path.Within(field.name, [&] {
                Json member = Write(field.value);
                // An empty list shows in the JSON itself. An empty object may also be a record
                // without fields, which must be kept, so for dictionaries the type decides.
                const bool isCollection = member.is_array() || field.value.type->kind == Kind::Dictionary;
                if (writing == JsonWriting::SkipEmptyCollections && isCollection && member.empty()) return;
                members[std::string(field.name)] = std::move(member);
            });
        }
        return members;
    }

    JsonWriting writing;
    FieldPath path;
};

class Reader {
public:
    explicit Reader(JsonReading reading) : isStrict(reading == JsonReading::Strict) {}

    // Refuses deep nesting while parsing, since copying such a document would recurse.
    Json Parse(std::string_view text) const {
        // The names seen in each object that is still open, innermost last. A name may thus recur
        // at another level: {"a": {"a": 1}} passes, but {"a": 1, "a": 2} throws in strict reading.
        std::vector<std::set<std::string>> openObjects;
        const auto check = [&](int depth, Json::parse_event_t event, Json& parsed) {
            if (depth > maxDepth) throw JsonSyntaxError("nested too deeply");
            if (event == Json::parse_event_t::object_start) openObjects.emplace_back();
            if (event == Json::parse_event_t::object_end) openObjects.pop_back();
            if (event == Json::parse_event_t::key && isStrict &&
                !openObjects.back().insert(parsed.get<std::string>()).second) {
                throw RecordError(fmt::format("the member {} is there twice", parsed.dump()));
            }
            return true;
        };
        try {
            return Json::parse(text, check);
        } catch (const Json::exception& error) {
            const std::string_view message = error.what();
            // Cuts a start such as "[json.exception.parse_error.101] ". If there is no space,
            // `find` gives npos, adding 1 wraps to 0, and the whole message stays.
            throw JsonSyntaxError(std::string(message.substr(message.find(' ') + 1))); // without the library's code
        }
    }

    void Read(const Json& json, Value value) {
        const ValueType& type = *value.type;
        // Lenient reading takes null as absent and leaves the value alone. Nullable types go on,
        // as null resets them, and in strict reading null meets the checks of the type, where a
        // leaf refuses it.
        if (json.is_null() && type.kind != Kind::Nullable && !isStrict) return;
        switch (type.kind) {
            case Kind::Leaf:
                return ReadLeaf(json, type.As<LeafType>(), value.address);
            case Kind::Converted:
                return type.As<ConvertedType>().Restore(value.address, [&](Value stored) { Read(json, stored); });
            case Kind::Nullable:
                return ReadNullable(json, type.As<NullableType>(), value.address);
            case Kind::List:
                return ReadList(json, type.As<ListType>(), value.address);
            case Kind::Dictionary:
                return ReadDictionary(json, type.As<DictionaryType>(), value.address);
            case Kind::Record:
                return ReadRecord(json, type.As<RecordType>(), value.address);
        }
    }

private:
    static void Require(bool isExpected, std::string_view expected, const Json& found) {
        if (!isExpected) throw RecordError(fmt::format("expected {}, not {:.60}", expected, found.dump()));
    }

    // Goes by how the number is written: 3 is good for both number forms, while 3.0 is a real to
    // the parser and no whole number.
    static void RequireForm(const Json& json, Form form) {
        if (form == Form::Flag) Require(json.is_boolean(), "true or false", json);
        if (form == Form::Integer) Require(json.is_number_integer(), "a whole number", json);
        if (form == Form::Real) Require(json.is_number(), "a number", json);
        if (form == Form::Text) Require(json.is_string(), "a text", json);
    }

    void ReadLeaf(const Json& json, const LeafType& type, void* value) const {
        if (isStrict) RequireForm(json, type.form);
        // Strict reading has checked the form by now. For lenient reading this is what keeps lists
        // and objects out.
        Require(json.is_primitive(), "a single value", json);
        // Strings give their content and other values their JSON text, so each leaf is read by the
        // same FromText, and lenient reading takes "12" as well as 12.
        std::string text = json.is_string() ? json.get<std::string>() : json.dump();
        // Matters to lenient reading, where 3.0 may stand for a whole number and is read as 3. A
        // text such as 3.5 is passed on unchanged.
        if (type.form == Form::Integer && text.ends_with(".0")) text.resize(text.size() - 2);
        ReadText(text, type, value);
    }

    void ReadText(const std::string& text, const LeafType& type, void* value) const {
        // Strict reading looks the text up among the names first, so one that is missing there is
        // refused whatever FromText would accept. Dictionary keys come through here too, without a
        // check of their form, since in JSON they are always strings.
        if (isStrict && type.Names() && !type.Names()->Parse(text)) {
            throw RecordError(fmt::format("{} has no member '{}'", type.Name(), text));
        }
        type.FromText(value, text);
    }

    void ReadNullable(const Json& json, const NullableType& type, void* holder) {
        if (json.is_null()) return type.Reset(holder);
        const Value existing = type.Content(holder);
        // An object already there is kept if its type has the tagged name, or if there is no tag,
        // so fields that the JSON leaves out keep their values. Otherwise a new one is created,
        // with an empty name standing for the declared type.
        if (json.contains(typeTag)) {
            Require(json[typeTag].is_string(), "a record's name", json[typeTag]);
            const auto name = json[typeTag].get<std::string>();
            if (!existing.address || existing.type->Name() != name)
                type.Create(holder, name == type.Name() ? "" : name);
        } else if (!existing.address) {
            type.Create(holder, "");
        }
        // The content is asked for again, because Create may have replaced what `existing` points
        // to.
        Read(json, type.Content(holder));
    }

    void ReadList(const Json& json, const ListType& type, void* list) {
        Require(json.is_array(), "a list", json);
        std::size_t next = 0;
        // Within gets the index before the callback raises it. Rebuild must not ask for more than
        // json.size() items, as the access is not range-checked.
        type.Rebuild(list, json.size(), [&](Value item) { path.Within(next, [&] { Read(json[next++], item); }); });
    }

    void ReadDictionary(const Json& json, const DictionaryType& type, void* dictionary) {
        Require(json.is_object(), "an object", json);
        // A dictionary is replaced as a whole, unlike a record, whose unmentioned fields stay as
        // they are.
        type.Clear(dictionary);
        for (const auto& entry : json.items()) {
            path.Within(entry.key(), [&] {
                type.Add(
                    dictionary, [&](Value key) { ReadText(entry.key(), KeyType(key), key.address); },
                    [&](Value value) { Read(entry.value(), value); });
            });
        }
        type.AfterRead(dictionary);
    }

    void ReadRecord(const Json& json, const RecordType& type, void* record) {
        const std::vector<Field> fields = type.Fields(record);
        // A list must give every component: a Vector3 takes [1, 2, 3] but not [1, 2]. The object
        // form may leave some out.
        if (type.IsTuple() && json.is_array()) {
            Require(json.size() == fields.size(), fmt::format("{} numbers", fields.size()), json);
            for (std::size_t i = 0; i < fields.size(); ++i) path.Within(i, [&] { Read(json[i], fields[i].value); });
            return;
        }
        Require(json.is_object(), "an object", json);
        for (const auto& member : json.items()) {
            // ReadNullable has already used the tag to choose the type, and no field answers to
            // it.
            if (member.key() == typeTag) continue;
            path.Within(member.key(), [&] {
                if (const Field* field = Find(fields, member.key())) return Read(member.value(), field->value);
                if (isStrict) throw RecordError(type.Name() + " has no such field");
            });
        }
        type.AfterRead(record);
    }

    const Field* Find(const std::vector<Field>& fields, std::string_view name) const {
        // The exact name is sought among all fields first, so it wins over an earlier field that
        // differs only in case. The pointer returned is into `fields` and lives no longer than
        // that.
        auto field = std::ranges::find(fields, name, &Field::name);
        if (field == fields.end() && !isStrict) {
            field =
                std::ranges::find_if(fields, [&](const Field& f) { return Strings::EqualsIgnoringCase(f.name, name); });
        }
        return field != fields.end() ? &*field : nullptr;
    }

    bool isStrict;
    FieldPath path;
};

} // namespace

std::string WriteJson(Value value, JsonWriting writing) {
    // Prints on one line without indentation and leaves non-ASCII characters unescaped. Bytes that
    // are not valid UTF-8 are replaced, where the default would throw.
    return Writer(writing).Write(value).dump(-1, ' ', false, Json::error_handler_t::replace);
}

void ReadJson(std::string_view text, Value value, JsonReading reading) {
    Reader reader(reading);
    // Parsing ends before the value is touched, so a syntax error leaves it unchanged. An error
    // found later, such as a wrong form, can leave it partly filled.
    reader.Read(reader.Parse(text), value);
}

} // namespace Records
