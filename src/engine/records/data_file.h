// The authored numbers and texts: JSON files in the assets' data folder, read strictly into records.
#pragma once

#include <map>
#include <string>

#include "engine/records/record.h"

namespace Records {

void ReadDataFile(std::string_view file, Value value);

// The text of a data file. A file that cannot be read throws a RecordError that names it.
std::string DataFileText(std::string_view file);
// `text` is that of `file`, which a failure names.
void ReadDataText(std::string_view file, std::string_view text, Value value);

// While on, each file that `LoadDataFile` reads stays parsed for the later runs of the game in this process, and is
// read again only when its text has changed. For programs that start the game many times over.
void KeepDataFilesLoaded(bool keep);
bool KeepsDataFilesLoaded();

} // namespace Records

// `file` is a path such as "cards/heroes.json". A mistake throws a RecordError that names the file and the field.
template <class Value>
void ReadDataFile(std::string_view file, Value& value) {
    Records::ReadDataFile(file, Records::Erase(value));
}

template <class Value>
Value LoadDataFile(std::string_view file) {
    Value value{};
    if (!Records::KeepsDataFilesLoaded()) {
        ReadDataFile(file, value);
        return value;
    }
    struct Loaded {
        std::string text;
        Value value;
    };
    static std::map<std::string, Loaded, std::less<>> loaded; // by file
    std::string text = Records::DataFileText(file);
    const auto found = loaded.find(file);
    if (found != loaded.end() && found->second.text == text) return found->second.value;
    Records::ReadDataText(file, text, Records::Erase(value));
    loaded.insert_or_assign(std::string(file), Loaded{std::move(text), value});
    return value;
}
