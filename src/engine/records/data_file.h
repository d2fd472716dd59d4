// The authored numbers and texts: JSON files in the assets' data folder, read strictly into records.
#pragma once

#include "engine/records/record.h"

namespace Records {

void ReadDataFile(std::string_view file, Value value);

} // namespace Records

// `file` is a path such as "cards/heroes.json". A mistake throws a RecordError that names the file and the field.
template <class Value>
void ReadDataFile(std::string_view file, Value& value) {
    Records::ReadDataFile(file, Records::Erase(value));
}

template <class Value>
Value LoadDataFile(std::string_view file) {
    Value value{};
    ReadDataFile(file, value);
    return value;
}
