#include "framework/assets/file_system.h"

#include "engine/core/application.h"
#include "engine/format/format.h"
#include "platform/link_opener.h"
#include "platform/platform.h"

namespace FileSystem {

void OpenFileExplorer(const std::filesystem::path& itemPath) {
    std::error_code ignored;
    const bool isFolder = std::filesystem::is_directory(itemPath, ignored);
    App().GetPlatform().Links().OpenFolder(isFolder ? itemPath : itemPath.parent_path());
}

void SearchAndDestroyEmptyFolders(const std::filesystem::path& startLocation) {
    std::string report = Format("[Folders] Removed the following empty folders from {0}:\n", startLocation.string());
    const int count = DeleteEmptyChildFolders(startLocation, report);
    Log::Info(report + Format("Deleted {0} directories", count));
}

int DeleteEmptyChildFolders(const std::filesystem::path& startLocation, std::string& report, int count) {
    try {
        for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(startLocation)) {
            if (entry.is_symlink() || !entry.is_directory()) continue;
            count = DeleteEmptyChildFolders(entry.path(), report, count);
            if (!std::filesystem::is_empty(entry.path())) continue;
            std::filesystem::remove(entry.path());
            report += entry.path().string() + "\n";
            ++count;
        }
    } catch (const std::filesystem::filesystem_error& error) {
        report += Format("An error occured within: {0}\n{1}\n", startLocation.string(), error.what());
    }
    return count;
}

} // namespace FileSystem
