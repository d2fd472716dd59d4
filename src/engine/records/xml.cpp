#include "engine/records/xml.h"

#include <sstream>

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <pugixml.hpp>

#include "engine/core/log.h"
#include "engine/records/field_path.h"

namespace Records {

namespace {

using Element = pugi::xml_node;

// No field can be called either.
constexpr const char* typeAttribute = "record-type";
constexpr const char* nullAttribute = "is-null";

const LeafType& AttributeType(const Field& field) {
    if (field.value.type->kind != Kind::Leaf) throw RecordError("only a single value can be an attribute");
    return field.value.type->As<LeafType>();
}

template <class Step>
void RunAbsorbingErrors(const DictionaryType& type, void* dictionary, bool isWriting, const Step& step) {
    try {
        step();
    } catch (const RecordError& error) {
        if (!type.AbsorbXmlError(dictionary, isWriting, error.what())) throw;
    }
}

class XmlWriter {
public:
    void WriteNamedByType(Element parent, Value value) {
        Write(parent.append_child(value.type->Name().c_str()), value);
    }

private:
    static std::string TextOf(const LeafType& type, void* value) {
        std::string text = type.ToText(value);
        if (text.find('\0') != text.npos) throw RecordError("XML cannot hold a zero byte");
        return text;
    }

    void Write(Element element, Value value) {
        const ValueType& type = *value.type;
        switch (type.kind) {
            case Kind::Leaf:
                element.text() = TextOf(type.As<LeafType>(), value.address).c_str();
                return;
            case Kind::Converted:
                return type.As<ConvertedType>().Store(value.address, [&](Value stored) { Write(element, stored); });
            case Kind::Nullable:
                return WriteNullable(element, type.As<NullableType>(), value.address);
            case Kind::List:
                return WriteList(element, type.As<ListType>(), value.address);
            case Kind::Dictionary:
                return WriteDictionary(element, type.As<DictionaryType>(), value.address);
            case Kind::Record:
                return WriteFields(element, type.As<RecordType>(), value.address);
        }
    }

    void WriteNullable(Element element, const NullableType& type, void* holder) {
        const Value content = type.Content(holder);
        if (!content.address) {
            element.append_attribute(nullAttribute) = true;
            return;
        }
        const std::string derivedName = DerivedName(type, content);
        if (!derivedName.empty()) element.append_attribute(typeAttribute) = derivedName.c_str();
        Write(element, content);
    }

    void WriteList(Element element, const ListType& type, void* list) {
        std::size_t index = 0;
        type.ForEach(list, [&](Value item) { path.Within(index++, [&] { WriteNamedByType(element, item); }); });
    }

    void WriteDictionary(Element element, const DictionaryType& type, void* dictionary) {
        RunAbsorbingErrors(type, dictionary, true, [&] {
            std::size_t index = 0;
            type.ForEach(dictionary, [&](Value key, Value value) {
                path.Within(index++, [&] { WriteEntry(element.append_child("item"), key, value); });
            });
            WriteFields(element, type, dictionary);
        });
    }

    // Half an item would be read back as a whole one with a default in it.
    void WriteEntry(Element item, Value key, Value value) {
        try {
            WriteNamedByType(item.append_child("key"), key);
            WriteNamedByType(item.append_child("value"), value);
        } catch (...) {
            item.parent().remove_child(item);
            throw;
        }
    }

    void WriteFields(Element element, const RecordType& type, void* record) {
        for (const Field& field : type.Fields(record)) {
            const std::string name(field.name);
            path.Within(name, [&] {
                if (!field.isAttribute) return Write(element.append_child(name.c_str()), field.value);
                element.append_attribute(name.c_str()) = TextOf(AttributeType(field), field.value.address).c_str();
            });
        }
    }

    FieldPath path;
};

// A save from an older game may name heroes, worlds or other members that it no longer has, and damage may spoil an
// item or a value. Each such entry is left out on its own, so that the rest of the record is kept: an item of a list or
// a dictionary goes, and a single value that cannot be read, such as a name that an enumeration lacks or a number that
// is none, outside any item, leaves its field as it was.
//
// Read whole, any such damage fails the reading instead; only names that an enumeration lacks are still left out, as
// an older save may hold them in every copy, unless those are asked for too.
class XmlReader {
public:
    XmlReader(bool whole, bool namesToo) : whole(whole), namesToo(namesToo) {}

    // What was left out, each with its place.
    std::vector<std::string> leftOut;

    void Read(Element element, Value value) {
        const ValueType& type = *value.type;
        if (element.attribute(nullAttribute) && type.kind != Kind::Nullable && type.kind != Kind::Converted) return;
        switch (type.kind) {
            case Kind::Leaf:
                return type.As<LeafType>().FromText(value.address, element.text().get());
            case Kind::Converted:
                return type.As<ConvertedType>().Restore(value.address, [&](Value stored) { Read(element, stored); });
            case Kind::Nullable:
                return ReadNullable(element, type.As<NullableType>(), value.address);
            case Kind::List:
                return ReadList(element, type.As<ListType>(), value.address);
            case Kind::Dictionary:
                return ReadDictionary(element, type.As<DictionaryType>(), value.address);
            case Kind::Record:
                return ReadFields(element, type.As<RecordType>(), value.address);
        }
    }

private:
    static std::vector<Element> ChildElements(Element parent) {
        std::vector<Element> children;
        for (const Element child : parent.children()) {
            if (child.type() == pugi::node_element) children.push_back(child);
        }
        return children;
    }

    void ReadNullable(Element element, const NullableType& type, void* holder) {
        if (element.attribute(nullAttribute)) return type.Reset(holder);
        type.Create(holder, element.attribute(typeAttribute).value());
        Read(element, type.Content(holder));
    }

    void ReadList(Element element, const ListType& type, void* list) {
        const std::vector<Element> items = ChildElements(element);
        std::size_t next = 0;
        type.Rebuild(list, items.size(), [&](Value item) {
            const std::size_t index = next++;
            const auto read = [&] { path.Within(index, [&] { Read(items[index], item); }); };
            if (!type.CanLeaveOut()) return read();
            try {
                ReadItem(read);
            } catch (const RecordError& error) {
                if (!MayLeaveOut(error)) throw;
                leftOut.emplace_back(error.what());
                throw LeftOutItem();
            }
        });
    }

    // Each bad item is left out alone, a key that an earlier item already had included: the first item of that key
    // stays, and so do the items after it. Ending the reading at a doubled key would drop every entry stored after it,
    // such as the cards of a collection, for the sake of one item whose key was taken.
    void ReadDictionary(Element element, const DictionaryType& type, void* dictionary) {
        type.Clear(dictionary);
        std::size_t index = 0;
        for (const Element item : element.children("item")) {
            try {
                ReadItem([&] {
                    path.Within(index, [&] {
                        type.Add(
                            dictionary, [&](Value key) { ReadHalfOfItem(item, "key", key); },
                            [&](Value value) { ReadHalfOfItem(item, "value", value); });
                    });
                });
            } catch (const RecordError& error) {
                if (!MayLeaveOut(error)) throw;
                if (whole || !type.AbsorbXmlError(dictionary, false, error.what())) leftOut.emplace_back(error.what());
            }
            ++index;
        }
        if (whole) return ReadFields(element, type, dictionary);
        RunAbsorbingErrors(type, dictionary, false, [&] { ReadFields(element, type, dictionary); });
    }

    bool MayLeaveOut(const RecordError& error) const {
        return !whole || (!namesToo && dynamic_cast<const UnknownNameError*>(&error));
    }

    // Errors within it leave out the item, not the field they are in.
    template <class Step>
    void ReadItem(const Step& step) {
        ++itemDepth;
        try {
            step();
        } catch (...) {
            --itemDepth;
            throw;
        }
        --itemDepth;
    }

    void ReadHalfOfItem(Element item, const char* half, Value value) {
        const std::vector<Element> content = ChildElements(item.child(half));
        if (content.empty()) throw RecordError(fmt::format("the item has no {}", half));
        Read(content.front(), value);
    }

    void ReadFields(Element element, const RecordType& type, void* record) {
        for (const Field& field : type.Fields(record)) {
            const std::string name(field.name);
            path.Within(name, [&] {
                try {
                    if (!field.isAttribute) {
                        if (const Element child = element.child(name.c_str())) Read(child, field.value);
                    } else if (const auto attribute = element.attribute(name.c_str())) {
                        AttributeType(field).FromText(field.value.address, attribute.value());
                    }
                } catch (const UnknownNameError& error) {
                    if (itemDepth > 0 || (whole && namesToo)) throw;
                    leftOut.push_back(fmt::format("{}: {}", path.Current(), error.what()));
                } catch (const RecordError& error) {
                    // Damage to a single value reaches that value alone, for which the default stands in; within an
                    // item, it spoils the item.
                    if (whole || itemDepth > 0 || !(field.isAttribute || field.value.type->kind == Kind::Leaf)) throw;
                    leftOut.push_back(fmt::format("{}: {}", path.Current(), error.what()));
                }
            });
        }
        type.AfterRead(record);
    }

    FieldPath path;
    int itemDepth = 0; // the items that the reader is in
    bool whole;
    bool namesToo;
};

} // namespace

std::string WriteXml(Value value) {
    pugi::xml_document document;
    XmlWriter().WriteNamedByType(document, value);
    std::ostringstream text;
    document.save(text, "\t", pugi::format_indent_attributes | pugi::format_no_declaration, pugi::encoding_utf8);
    return std::move(text).str();
}

bool ReadXml(std::string_view text, Value value, bool whole, bool namesToo) {
    // Line ends and blank texts come back as they were written.
    constexpr unsigned options =
        pugi::parse_cdata | pugi::parse_escapes | pugi::parse_ws_pcdata_single | pugi::parse_fragment;
    pugi::xml_document document;
    const pugi::xml_parse_result result = document.load_buffer(text.data(), text.size(), options, pugi::encoding_utf8);
    if (!result) throw RecordError(fmt::format("{} at byte {}", result.description(), result.offset));

    const std::string name = value.type->Name();
    const Element root = document.find_node([&](Element element) { return element.name() == name; });
    if (!root) return false;
    XmlReader reader(whole, namesToo);
    reader.Read(root, value);
    if (!whole && !reader.leftOut.empty()) {
        Log::Error(fmt::format("What could not be read of the stored {} is left out: {}", name,
                               fmt::join(reader.leftOut, "; ")));
    }
    return true;
}

// From the text alone, as a record can be large: whether the rest is sound is for the reading to tell.
std::string XmlRootName(std::string_view text) {
    for (std::size_t at = text.find('<'); at != text.npos; at = text.find('<', at + 1)) {
        if (at + 1 < text.size() && (text[at + 1] == '?' || text[at + 1] == '!')) continue;
        const std::size_t end = text.find_first_of(" \t\r\n/>", at + 1);
        return end == text.npos ? std::string() : std::string(text.substr(at + 1, end - at - 1));
    }
    return {};
}

} // namespace Records
