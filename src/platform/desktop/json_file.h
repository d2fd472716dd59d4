// The small files in which the desktop's services keep their state. For source files only: the JSON header is heavy.
#pragma once

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/files.h"

namespace JsonFile {

// A missing file gives the default value. So does one that cannot be read, which is set aside.
template <class Value>
Value Read(const std::filesystem::path& file) {
    if (!std::filesystem::exists(file)) return {};
    try {
        return nlohmann::json::parse(Files::Read(file).value_or("")).get<Value>();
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
