// Reading and replacing whole files in the data folder.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Files {

// Empty when the file is missing or cannot be read.
std::optional<std::string> Read(const std::filesystem::path& file);

// Replaces the file with one that only its owner can read. Whenever the process or the power stops, the old or the new
// content is there, whole. Throws std::system_error on failure.
void Replace(const std::filesystem::path& file, std::string_view content);

// Moves a file that cannot be read out of the way, to <name>.unreadable-N, and answers where it is now.
std::filesystem::path SetAside(const std::filesystem::path& file);
// Keeps a copy of a file that holds something unreadable, under the same names, before it is written over, and answers
// where it is; a copy that is there already and holds the same is answered instead: the same content, or what
// `holdsTheSame(copy, content)` takes as the same. The copy is written by `write`, which has the promise of `Replace`.
// Throws std::system_error on failure.
std::filesystem::path CopyAside(
    const std::filesystem::path& file,
    const std::function<void(const std::filesystem::path&, std::string_view)>& write = Replace,
    const std::function<bool(std::string_view copy, std::string_view content)>& holdsTheSame = {});

} // namespace Files
