/*
 * Makes the folder if needed, checks access to it, then holds an exclusive flock on its open
 * descriptor.
 */
#include "platform/desktop/data_folder_lock.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

fs::path WritableFolder(const fs::path& path) {
    std::error_code error;
    // True only when the folder was made just now, so one that already existed keeps its
    // permissions.
    if (fs::create_directories(path, error)) fs::permissions(path, fs::perms::owner_all, error);
    // Entering a folder needs the execute right as well.
    if (!error && access(path.c_str(), R_OK | W_OK | X_OK) != 0) error.assign(errno, std::generic_category());
    if (error) throw DataFolderUnwritable(error, "cannot write to the data folder " + path.string());
    return path;
}

} // namespace

DataFolderLock::DataFolderLock(const fs::path& path) : folder(WritableFolder(path), O_RDONLY | O_DIRECTORY) {
    // A file system that has no locks is no reason to refuse to play.
    if (flock(folder.Get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        throw DataFolderInUse(fmt::format("another copy of the game is using the data folder {}", path.string()));
    }
}
