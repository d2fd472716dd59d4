// Records as JSON. Enumerations are written by name, dates in ISO 8601, and a record held through a pointer to its
// base carries its own name in the member "$type". Every failure is a RecordError.
#pragma once

#include "engine/records/record.h"

// The text is not JSON at all.
class JsonSyntaxError : public RecordError {
public:
    using RecordError::RecordError;
};

enum class JsonReading {
    // For saves and remote text: unknown members are skipped, names may differ in case, a number may come as a text
    // and the reverse, and null leaves alone a field that cannot be empty.
    Lenient,
    // For authored text, where each of those is a mistake.
    Strict,
};

enum class JsonWriting { Everything, SkipEmptyCollections };

namespace Records {

std::string WriteJson(Value value, JsonWriting writing);
void ReadJson(std::string_view text, Value value, JsonReading reading);

} // namespace Records

// On one line.
template <class Value>
std::string ToJson(const Value& value, JsonWriting writing = JsonWriting::Everything) {
    return Records::WriteJson(Records::Erase(value), writing);
}

// Members of the text replace fields, at any depth, and the other fields stay; lists and dictionaries are replaced
// whole. After a failure the value may be partly changed.
template <class Value>
void ReadJson(std::string_view text, Value& value, JsonReading reading = JsonReading::Lenient) {
    Records::ReadJson(text, Records::Erase(value), reading);
}

template <class Value>
Value FromJson(std::string_view text, JsonReading reading = JsonReading::Lenient) {
    Value value{};
    ReadJson(text, value, reading);
    return value;
}
