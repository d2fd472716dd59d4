#include "engine/records/value_type.h"

#include <algorithm>
#include <cstring>

#include <fmt/format.h>

#include "engine/format/strings.h"
#include "engine/records/field_path.h"
#include "engine/records/type_of.h"

namespace Records {

namespace {

// Filled before main and constant from then on.
std::vector<DerivedRecord>& DerivedRecords() {
    static std::vector<DerivedRecord> records;
    return records;
}

const DerivedRecord* FindDerived(const std::type_info& id) {
    const auto found = std::ranges::find_if(DerivedRecords(), [&](const auto& record) { return *record.id == id; });
    return found != DerivedRecords().end() ? &*found : nullptr;
}

// The steps from a record up to one of its bases; none when it has no such base.
std::vector<const DerivedRecord*> StepsToBase(const DerivedRecord& record, const std::type_info& baseId) {
    std::vector<const DerivedRecord*> steps;
    for (const DerivedRecord* step = &record; step; step = FindDerived(*step->baseId)) {
        steps.push_back(step);
        if (*step->baseId == baseId) return steps;
    }
    return {};
}

// Takes the first field off a declaration such as `a, AsAttribute(b), StoredAs("x", c)` and gives its identifier.
std::string_view TakeName(std::string_view& declaration) {
    std::size_t end = declaration.find_first_of(",(");
    if (end != declaration.npos && declaration[end] == '(') end = declaration.find(',', declaration.find(')'));
    std::string_view field = declaration.substr(0, end);
    declaration.remove_prefix(std::min(field.size() + 1, declaration.size()));
    field = field.substr(0, field.find_last_not_of(" )") + 1);
    return field.substr(field.find_last_of(" (>.") + 1);
}

class Copier {
public:
    void Copy(Value source, void* target) {
        const ValueType& type = *source.type;
        switch (type.kind) {
            case Kind::Leaf:
                return type.As<LeafType>().Assign(target, source.address);
            case Kind::Converted:
                return CopyConverted(type.As<ConvertedType>(), source.address, target);
            case Kind::Nullable:
                return CopyNullable(type.As<NullableType>(), source.address, target);
            case Kind::List:
                return CopyList(type.As<ListType>(), source.address, target);
            case Kind::Dictionary:
                CopyEntries(type.As<DictionaryType>(), source.address, target);
                [[fallthrough]];
            case Kind::Record:
                return CopyFields(type.As<RecordType>(), source.address, target);
        }
    }

private:
    auto From(Value source) {
        return [this, source](Value target) { Copy(source, target.address); };
    }

    void CopyConverted(const ConvertedType& type, void* source, void* target) {
        type.Store(source, [&](Value stored) { type.Restore(target, From(stored)); });
    }

    void CopyNullable(const NullableType& type, void* source, void* target) {
        const Value content = type.Content(source);
        if (!content.address) return type.Reset(target);
        type.Create(target, DerivedName(type, content));
        Copy(content, type.Content(target).address);
    }

    void CopyList(const ListType& type, void* source, void* target) {
        // The items of a vector<bool> have no address that outlasts the visit, so flags are gathered as values.
        std::vector<Value> items;
        std::vector<char> flags;
        type.ForEach(source, [&](Value item) {
            items.push_back(item);
            if (item.type == &TypeOf<bool>()) flags.push_back(Unerase<bool>(item.address));
        });
        std::size_t next = 0;
        type.Rebuild(target, items.size(), [&](Value item) {
            if (flags.empty()) return Copy(items[next++], item.address);
            Unerase<bool>(item.address) = flags[next++];
        });
    }

    void CopyEntries(const DictionaryType& type, void* source, void* target) {
        type.Clear(target);
        type.ForEach(source, [&](Value key, Value value) { type.Add(target, From(key), From(value)); });
    }

    void CopyFields(const RecordType& type, void* source, void* target) {
        const std::vector<Field> sources = type.Fields(source);
        const std::vector<Field> targets = type.Fields(target);
        for (std::size_t i = 0; i < sources.size(); ++i) {
            path.Within(sources[i].name, [&] { Copy(sources[i].value, targets[i].value.address); });
        }
        type.AfterRead(target);
    }

    FieldPath path;
};

} // namespace

void FieldList::Add(std::string_view declaration, std::initializer_list<Field> added) {
    for (const Field& field : added) {
        const std::string_view identifier = TakeName(declaration);
        fields.push_back(field);
        if (field.name.empty()) fields.back().name = identifier;
    }
}

std::string JoinNames(std::string_view prefix, const ValueType& type) {
    const std::string name = type.Name();
    return fmt::format("{}{}{}", prefix, Strings::ToUpper(name.substr(0, 1)), name.substr(1));
}

std::string EnumerationBase::Name() const {
    return std::string(Names()->TypeName());
}

std::string EnumerationBase::ToText(const void* value) const {
    int number = 0;
    Assign(&number, value);
    return Names()->TextOf(number);
}

void EnumerationBase::FromText(void* value, std::string_view text) const {
    const std::optional<int> number = Names()->Parse(text, true);
    if (!number) throw UnknownNameError(fmt::format("{} has no member '{}'", Name(), text));
    Assign(value, &*number);
}

void EnumerationBase::Assign(void* value, const void* source) const {
    std::memcpy(value, source, sizeof(int));
}

void Register(const DerivedRecord& record) {
    DerivedRecords().push_back(record);
}

const ValueType& DerivedTypeOf(const std::type_info& id) {
    const DerivedRecord* record = FindDerived(id);
    if (!record) throw RecordError(fmt::format("the class {} lacks its DERIVED_RECORD", id.name()));
    return *record->type;
}

void* CreateDerived(std::string_view name, const std::type_info& baseId) {
    for (const DerivedRecord& record : DerivedRecords()) {
        if (!record.create || record.type->Name() != name) continue;
        const auto steps = StepsToBase(record, baseId);
        if (steps.empty()) continue;
        void* created = record.create();
        for (const DerivedRecord* step : steps) created = step->toBase(created);
        return created;
    }
    throw RecordError(fmt::format("'{}' is no record that can stand here", name));
}

std::string DerivedName(const NullableType& type, Value content) {
    return content.type == &type.Declared() ? "" : content.type->Name();
}

void Copy(Value source, void* target) {
    Copier().Copy(source, target);
}

} // namespace Records
