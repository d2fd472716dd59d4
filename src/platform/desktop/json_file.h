// The small files in which the desktop's services keep their state. For source files only: the JSON header is heavy.
#pragma once

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/files.h"

namespace JsonFile {

// A missing file gives the default value. So does one whose content cannot be understood, which is set aside. One that
// is there but cannot be opened or read is not damaged, and is left as it is: that throws Files::Unreadable.
template <class Value>
Value Read(const std::filesystem::path& file) {
    const Files::Reading read = Files::ReadWhole(file);
    if (read.IsMissing()) return {};
    if (!read.content) throw Files::Unreadable(read.error, "cannot read " + file.string());
    try {
        return nlohmann::json::parse(*read.content).get<Value>();
    } catch (const nlohmann::json::exception&) {
        fmt::print(stderr, "A file could not be read, and was set aside as {}\n", Files::SetAside(file).string());
        return {};
    }
}

// What `Write` puts in the file.
inline std::string Text(const nlohmann::json& value) {
    return value.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + '\n';
}

// Throws std::system_error on failure.
inline void Write(const std::filesystem::path& file, const nlohmann::json& value) {
    Files::Replace(file, Text(value));
}

} // namespace JsonFile
