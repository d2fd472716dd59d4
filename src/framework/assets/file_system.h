// File chores for the developer tools on a desktop.
#pragma once

#include <filesystem>
#include <string>

namespace FileSystem {

// Shows a folder in the system's file manager, or the folder that holds a file.
void OpenFileExplorer(const std::filesystem::path& itemPath);

// Deletes the folders below the start that hold no file at any depth, and logs a report. Links are not followed.
void SearchAndDestroyEmptyFolders(const std::filesystem::path& startLocation);

// Adds a line to the report for each deleted folder and each failure, and answers the count, raised by the deletions.
int DeleteEmptyChildFolders(const std::filesystem::path& startLocation, std::string& report, int count = 0);

} // namespace FileSystem
