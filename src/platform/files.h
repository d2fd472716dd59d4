// Reading and replacing whole files in the data folder.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace Files {

// A whole file as read. A file that is there but cannot be opened or read through (another account's, a folder in its
// place, a failing disk) is not damaged, and must not be taken for an empty or a missing one.
struct Reading {
    std::optional<std::string> content; // the whole file
    std::error_code error;              // why there is no content: no_such_file_or_directory when there is no file
    bool IsMissing() const { return error == std::errc::no_such_file_or_directory; }
};

// A file that is there but cannot be opened or read.
class Unreadable : public std::system_error {
public:
    using std::system_error::system_error;
};

Reading ReadWhole(const std::filesystem::path& file);
// Empty when the file is missing or cannot be read.
std::optional<std::string> Read(const std::filesystem::path& file);

// Replaces the file with one that only its owner can read. Whenever the process or the power stops, the old or the new
// content is there, whole. Throws std::system_error on failure.
void Replace(const std::filesystem::path& file, std::string_view content);

// Moves a file that cannot be read out of the way, to <name>.unreadable-N, and answers where it is now.
std::filesystem::path SetAside(const std::filesystem::path& file);
// Keeps a copy of a file that holds something unreadable, under the same names, before it is written over, and answers
// where it is; a copy of the same content that is there already is answered instead. The copy is written by `write`,
// which has the promise of `Replace`. Throws std::system_error on failure.
std::filesystem::path CopyAside(
    const std::filesystem::path& file,
    const std::function<void(const std::filesystem::path&, std::string_view)>& write = Replace);

} // namespace Files
