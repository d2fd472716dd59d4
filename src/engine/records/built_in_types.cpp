// How numbers, texts, dates, colours and vectors are stored.
#include <charconv>
#include <cmath>

#include <fmt/format.h>

#include "engine/format/date_format.h"
#include "engine/format/format.h"
#include "engine/format/strings.h"
#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "engine/records/type_of.h"

namespace Records {

namespace {

using Form = LeafType::Form;

// Each codec gives a type's form, its XML name, what an error calls for, and its text both ways.
template <class Number>
struct Codec {
    static constexpr bool isReal = std::is_floating_point_v<Number>;
    static constexpr Form form = isReal ? Form::Real : Form::Integer;

    // The name follows size and sign, not the C++ type: short and signed char are both "int", and
    // long is "int" or "long" depending on its size on the platform.
    static std::string Name() {
        if (isReal) return sizeof(Number) == 4 ? "float" : "double";
        if (std::is_signed_v<Number>) return sizeof(Number) == 8 ? "long" : "int";
        return sizeof(Number) == 8 ? "unsignedLong" : "unsignedInt";
    }

    static std::string Expected() {
        using Limits = std::numeric_limits<Number>;
        // The range is that of the exact type, so an error for a short speaks of -32768 to 32767
        // although its name is "int".
        return isReal ? "a number" : Format("a whole number from {0} to {1}", Limits::min(), Limits::max());
    }

    static std::string Write(Number number) { return FormatValue(number); }
    static std::optional<Number> Read(std::string_view text) { return Strings::Parse<Number>(text); }
};

template <>
struct Codec<bool> {
    static constexpr Form form = Form::Flag;
    static std::string Name() { return "boolean"; }
    static std::string Expected() { return "true or false"; }
    static std::string Write(bool flag) { return flag ? "true" : "false"; }

    // Case and surrounding blanks do not matter. Any other word gives nullopt, which
    // Leaf::FromText turns into an error.
    static std::optional<bool> Read(std::string_view text) {
        const std::string word = Strings::ToLower(Strings::Trim(text));
        if (word == "true" || word == "1") return true;
        if (word == "false" || word == "0") return false;
        return std::nullopt;
    }
};

template <>
struct Codec<std::string> {
    // The Text form makes the JSON writer quote the value even where it looks like a number, such
    // as "12".
    static constexpr Form form = Form::Text;
    static std::string Name() { return "string"; }
    static std::string Expected() { return "a text"; }
    static std::string Write(const std::string& text) { return text; }
    // Every text is valid, an empty one too, so this never gives nullopt.
    static std::optional<std::string> Read(std::string_view text) { return std::string(text); }
};

template <>
struct Codec<DateTime> {
    // JSON has no type for dates, so they are stored as texts, and so are spans and colours.
    static constexpr Form form = Form::Text;
    static std::string Name() { return "dateTime"; }
    static std::string Expected() { return "a date such as 2030-12-31T23:59:00"; }
    static std::string Write(DateTime date) { return FormatValue(date, "o"); }
    static std::optional<DateTime> Read(std::string_view text) { return ParseDate(text); }
};

template <>
struct Codec<TimeSpan> {
    static constexpr Form form = Form::Text;
    static std::string Name() { return "TimeSpan"; }
    static std::string Expected() { return "a span such as 01:30:00 or 2.12:00:00"; }
    static std::string Write(TimeSpan span) { return FormatValue(span); }
    static std::optional<TimeSpan> Read(std::string_view text) { return ParseSpan(text); }
};

template <>
struct Codec<Color> {
    static constexpr Form form = Form::Text;
    static std::string Name() { return "Color"; }
    static std::string Expected() { return "a colour such as #rrggbb or #rrggbbaa"; }

    static std::string Write(Color color) {
        const auto hex = [](float channel) {
            // The clamp keeps each channel at two digits: 0.2 becomes 51, written 33, and 1.5
            // becomes ff instead of a longer number.
            return fmt::format("{:02x}", Math::RoundToInt(Math::Clamp01(channel) * 255));
        };
        // Alpha is written only for a colour that is not opaque, which gives the two lengths that
        // Read accepts.
        return "#" + hex(color.r) + hex(color.g) + hex(color.b) + (color.a < 1 ? hex(color.a) : "");
    }

    static std::optional<Color> Read(std::string_view text) {
        // A # and six or eight digits; shorter notations are refused. Eight hex digits are also
        // the most that `bits` can hold.
        if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
        std::uint32_t bits = 0;
        // The parse has to reach the end of the text. In #12g456 it stops at the g, and the colour
        // is refused.
        if (std::from_chars(text.begin() + 1, text.end(), bits, 16).ptr != text.end()) return std::nullopt;
        // For #ff000080 the upper 24 bits give the colour ff0000, and the lowest 8 give an alpha
        // of 128 / 255, about 0.5.
        return text.size() == 7 ? Color::Hex(bits) : Color::Hex(bits >> 8, static_cast<float>(bits & 0xff) / 255);
    }
};

// Puts a codec behind the type-erased LeafType. The addresses passed in must be those of a `Type`.
// It holds nothing about a single value, so one description serves them all.
template <class Type>
class Leaf final : public LeafType {
public:
    constexpr Leaf() : LeafType(Codec<Type>::form) {}

private:
    std::string Name() const override { return Codec<Type>::Name(); }
    std::string ToText(const void* value) const override { return Codec<Type>::Write(Unerase<Type>(value)); }
    void Assign(void* value, const void* source) const override { Unerase<Type>(value) = Unerase<Type>(source); }

    void FromText(void* value, std::string_view text) const override {
        std::optional<Type> read = Codec<Type>::Read(text);
        // Thrown before the assignment, so a bad text leaves the value as it was. The message
        // quotes at most 60 characters of it.
        if (!read) throw RecordError(fmt::format("expected {}, not '{:.60}'", Codec<Type>::Expected(), text));
        Unerase<Type>(value) = std::move(*read);
    }
};

// Presents a vector as a record with one field for each component. As IsTuple is true, the JSON
// reader takes a list such as [1, 2] as well as an object with x and y.
template <class Vector>
class Tuple final : public RecordType {
    std::string Name() const override { return fmt::format("Vector{}", Vector::length()); }
    void AfterRead(void*) const override {}
    bool IsTuple() const override { return true; }

    std::vector<Field> Fields(void* vector) const override {
        std::vector<Field> fields;
        for (int i = 0; i < Vector::length(); ++i) {
            // The field refers to the component itself, so reading into it changes the vector,
            // which must outlive the fields. The name is a view of a literal and stays valid; i =
            // 2 gives "z".
            fields.emplace_back(Unerase<Vector>(vector)[i]).name = std::string_view("xyzw").substr(i, 1);
        }
        return fields;
    }
};

} // namespace

template <class Type>
const ValueType& BuiltInType() {
    // Holds for types with a static length(), as the vectors have. The length() of std::string
    // needs an object, so the test fails there and the string becomes a Leaf.
    if constexpr (requires { Type::length(); }) {
        return description<Tuple<Type>>;
    } else {
        return description<Leaf<Type>>;
    }
}

// The template's body is in this source file, so other sources can link only to the types listed
// here. The list names the basic integer types because std::int64_t is long on some platforms and
// long long on others.
template const ValueType& BuiltInType<bool>();
template const ValueType& BuiltInType<signed char>();
template const ValueType& BuiltInType<unsigned char>();
template const ValueType& BuiltInType<short>();
template const ValueType& BuiltInType<unsigned short>();
template const ValueType& BuiltInType<int>();
template const ValueType& BuiltInType<unsigned>();
template const ValueType& BuiltInType<long>();
template const ValueType& BuiltInType<unsigned long>();
template const ValueType& BuiltInType<long long>();
template const ValueType& BuiltInType<unsigned long long>();
template const ValueType& BuiltInType<float>();
template const ValueType& BuiltInType<double>();
template const ValueType& BuiltInType<std::string>();
template const ValueType& BuiltInType<DateTime>();
template const ValueType& BuiltInType<TimeSpan>();
template const ValueType& BuiltInType<Color>();
template const ValueType& BuiltInType<Vector2>();
template const ValueType& BuiltInType<Vector3>();
template const ValueType& BuiltInType<Vector4>();
template const ValueType& BuiltInType<Vector2Int>();

} // namespace Records
