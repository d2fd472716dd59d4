// Enumerations that know the names of their members, as saves, data files and log lines need.
//
//     NAMED_ENUM(Rarity, None = -1, Common, Rare, Epic = 10);
//
// A member's value is a whole number, an earlier member, or those joined by << and |. A variable may also hold a value
// that has no name; its text is then the number.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#define NAMED_ENUM(Name, ...) DECLARE_NAMED_ENUM(inline, Name, __VA_ARGS__)

// The same, inside a class.
#define NAMED_MEMBER_ENUM(Name, ...) DECLARE_NAMED_ENUM(friend, Name, __VA_ARGS__)

#define DECLARE_NAMED_ENUM(specifier, Name, ...)                \
    enum class Name;                                            \
    [[maybe_unused]] specifier const EnumTable& TableOf(Name) { \
        static const EnumTable table(#Name, #__VA_ARGS__);      \
        return table;                                           \
    }                                                           \
    enum class Name { __VA_ARGS__ }

class EnumTable {
public:
    struct Member {
        std::string_view name;
        int value = 0;
    };

    // Both texts must be literals. `declaration` is what stands between the braces of the enumeration.
    EnumTable(std::string_view typeName, std::string_view declaration);

    std::string_view TypeName() const { return typeName; }
    const std::vector<Member>& Members() const { return members; }

    bool Contains(int value) const;
    std::string TextOf(int value) const;
    std::optional<int> Parse(std::string_view text, bool ignoreCase = false) const;

private:
    int Evaluate(std::string_view expression) const;

    std::string_view typeName;
    std::vector<Member> members;
};

template <class Enum>
concept NamedEnum = std::is_enum_v<Enum> && requires(Enum value) {
    TableOf(value);
};

// Of members that share a value, the first gives the name.
template <NamedEnum Enum>
std::string EnumName(Enum value) {
    return TableOf(value).TextOf(static_cast<int>(value));
}

// Accepts a member's name or any whole number.
template <NamedEnum Enum>
std::optional<Enum> ParseEnum(std::string_view text, bool ignoreCase = false) {
    const std::optional<int> value = TableOf(Enum()).Parse(text, ignoreCase);
    return value ? std::optional(static_cast<Enum>(*value)) : std::nullopt;
}

template <NamedEnum Enum>
bool HasEnumName(Enum value) {
    return TableOf(value).Contains(static_cast<int>(value));
}

// In the order of declaration.
template <NamedEnum Enum>
std::vector<Enum> EnumValues() {
    std::vector<Enum> values;
    for (const auto& member : TableOf(Enum()).Members()) values.push_back(static_cast<Enum>(member.value));
    return values;
}
