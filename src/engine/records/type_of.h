// Gives each storable C++ type its ValueType. Game code needs only record.h.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

#include <glm/fwd.hpp>

#include "engine/records/named_enum.h"
#include "engine/records/value_type.h"

class DateTime;
class TimeSpan;
struct Color;

namespace Records {

template <class Type>
const ValueType& TypeOf();

template <class Type>
Value Erase(const Type& value) {
    return {const_cast<Type*>(&value), &TypeOf<Type>()};
}

template <class Type>
Type& Unerase(void* value) {
    return *static_cast<Type*>(value);
}

template <class Type>
const Type& Unerase(const void* value) {
    return *static_cast<const Type*>(value);
}

template <class Type, class... Others>
concept OneOf = (std::is_same_v<Type, Others> || ...);

template <class Type>
concept BuiltIn = std::is_arithmetic_v<Type> ||
    OneOf<Type, std::string, DateTime, TimeSpan, Color, glm::vec2, glm::vec3, glm::vec4, glm::ivec2>;

// Defined in built_in_types.cpp.
template <class Type>
const ValueType& BuiltInType();

template <class Type>
concept HasFields = requires {
    Type::recordName;
};

// "ArrayOf" and "int" give "ArrayOfInt".
std::string JoinNames(std::string_view prefix, const ValueType& type);

class EnumerationBase : public LeafType {
public:
    constexpr EnumerationBase() : LeafType(Form::Enumeration) {}

    std::string Name() const override;
    std::string ToText(const void* value) const override;
    void FromText(void* value, std::string_view text) const override;
    void Assign(void* value, const void* source) const override;
};

template <class Enum>
class Enumeration final : public EnumerationBase {
    static_assert(sizeof(Enum) == sizeof(int));

    const EnumTable* Names() const override { return &TableOf(Enum()); }
};

template <class Type>
class Converted final : public ConvertedType {
    using Stored = std::remove_cvref_t<decltype(std::declval<const Type&>().ToStored())>;

    std::string Name() const override { return TypeOf<Stored>().Name(); }
    void Store(const void* value, Visit look) const override { look(Erase(Unerase<Type>(value).ToStored())); }

    void Restore(void* value, Visit fill) const override {
        Stored stored{};
        fill(Erase(stored));
        Unerase<Type>(value).FromStored(std::move(stored));
    }
};

template <class Holder>
class Nullable final : public NullableType {
    using Held = std::remove_cvref_t<decltype(*std::declval<Holder&>())>;
    static constexpr bool isOptional = std::is_same_v<Holder, std::optional<Held>>;
    static constexpr bool mayBeDerived = !isOptional && std::is_polymorphic_v<Held>;

    std::string Name() const override { return Declared().Name(); }
    const ValueType& Declared() const override { return TypeOf<Held>(); }
    void Reset(void* holder) const override { Unerase<Holder>(holder).reset(); }

    Value Content(const void* holder) const override {
        if (!Unerase<Holder>(holder)) return {};
        const Held& held = *Unerase<Holder>(holder);
        if constexpr (mayBeDerived) {
            if (typeid(held) != typeid(Held)) {
                return {const_cast<void*>(dynamic_cast<const void*>(&held)), &DerivedTypeOf(typeid(held))};
            }
        }
        return Erase(held);
    }

    void Create(void* holder, std::string_view derivedName) const override {
        if constexpr (isOptional) {
            Unerase<Holder>(holder).emplace();
        } else if (!derivedName.empty()) {
            Unerase<Holder>(holder).reset(static_cast<Held*>(CreateDerived(derivedName, typeid(Held))));
        } else if constexpr (std::is_default_constructible_v<Held>) {
            Unerase<Holder>(holder).reset(new Held());
        } else {
            throw RecordError("it does not say which kind of " + Name() + " it is");
        }
    }
};

template <class Container>
class List final : public ListType {
    using Item = typename Container::value_type;

    std::string Name() const override { return JoinNames("ArrayOf", TypeOf<Item>()); }

    void ForEach(const void* list, Visit look) const override {
        for (const Item& item : Unerase<Container>(list)) look(Erase(item));
    }

    void Rebuild(void* list, std::size_t count, Visit fill) const override {
        Container& items = Unerase<Container>(list);
        if constexpr (requires { items.clear(); }) {
            items.clear();
            for (std::size_t i = 0; i < count; ++i) {
                Item item{};
                try {
                    fill(Erase(item));
                } catch (const LeftOutItem&) {
                    continue;
                }
                if constexpr (requires { typename Container::key_type; }) {
                    items.insert(std::move(item));
                } else {
                    items.push_back(std::move(item));
                }
            }
        } else {
            if (count != items.size()) throw RecordError("expected " + std::to_string(items.size()) + " items");
            for (Item& item : items) fill(Erase(item));
        }
    }

    bool CanLeaveOut() const override {
        return requires(Container & items) {
            items.clear();
        };
    }
};

template <class Type, class Base = RecordType>
class Record : public Base {
    std::string Name() const override {
        if constexpr (HasFields<Type>) {
            const std::string_view name = Type::recordName;
            return std::string(name.substr(name.rfind(':') + 1));
        } else {
            using Key = typename Type::key_type;
            return JoinNames(JoinNames("DictionaryOf", TypeOf<Key>()), TypeOf<typename Type::mapped_type>());
        }
    }

    std::vector<Field> Fields([[maybe_unused]] void* record) const override {
        FieldList list;
        if constexpr (HasFields<Type>) Unerase<Type>(record).ListFields(list);
        return std::move(list.fields);
    }

    void AfterRead([[maybe_unused]] void* record) const override {
        if constexpr (requires(Type & value) { value.AfterRead(); }) Unerase<Type>(record).AfterRead();
    }
};

template <class Container>
class Dictionary final : public Record<Container, DictionaryType> {
    void Clear(void* dictionary) const override { Unerase<Container>(dictionary).clear(); }

    void ForEach(const void* dictionary, Callback<Value, Value> look) const override {
        for (const auto& [key, value] : Unerase<Container>(dictionary)) look(Erase(key), Erase(value));
    }

    void Add(void* dictionary, Visit fillKey, Visit fillValue) const override {
        typename Container::key_type key{};
        typename Container::mapped_type value{};
        fillKey(Erase(key));
        fillValue(Erase(value));
        if (!Unerase<Container>(dictionary).try_emplace(key, std::move(value)).second) {
            throw RecordError("the key is there twice");
        }
    }

    bool AbsorbXmlError([[maybe_unused]] const void* dictionary, [[maybe_unused]] bool isWriting,
                        [[maybe_unused]] const std::string& message) const override {
        constexpr bool absorbs = requires {
            &Container::OnXmlError;
        };
        if constexpr (absorbs) Unerase<Container>(dictionary).OnXmlError(isWriting, message);
        return absorbs;
    }
};

template <class Description>
inline constexpr Description description{};

template <class Type>
const ValueType& TypeOf() {
    if constexpr (BuiltIn<Type>) {
        return BuiltInType<Type>();
    } else if constexpr (std::is_enum_v<Type>) {
        static_assert(NamedEnum<Type>, "declare a stored enumeration with NAMED_ENUM");
        return description<Enumeration<Type>>;
    } else if constexpr (requires(const Type& value) { value.ToStored(); }) {
        return description<Converted<Type>>;
    } else if constexpr (requires { typename Type::mapped_type; }) {
        return description<Dictionary<Type>>;
    } else if constexpr (HasFields<Type>) {
        return description<Record<Type>>;
    } else if constexpr (requires(Type & holder) { holder.reset(), *holder; }) {
        return description<Nullable<Type>>;
    } else {
        static_assert(
            requires(Type & list) { list.begin(); }, "this type cannot be stored: see record.h");
        return description<List<Type>>;
    }
}

template <class Type, class Base>
bool RegisterDerived() {
    if constexpr (std::is_polymorphic_v<Type>) {
        DerivedRecord record{&typeid(Type), &typeid(Base), &TypeOf<Type>(), nullptr,
                             [](void* derived) -> void* { return static_cast<Base*>(static_cast<Type*>(derived)); }};
        if constexpr (std::is_default_constructible_v<Type>) record.create = []() -> void* { return new Type(); };
        Register(record);
    }
    return true;
}

} // namespace Records
