// Claims a data folder for this process, so that two copies of the game cannot overwrite each other's save. The system
// lets go of it however the process ends.
#pragma once

#include <stdexcept>

#include "platform/file_descriptor.h"

// Another process holds the folder.
class DataFolderInUse : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class DataFolderLock {
public:
    // Creates the folder if need be. Throws std::runtime_error when it cannot be written to, and DataFolderInUse when
    // it is already claimed.
    explicit DataFolderLock(const std::filesystem::path& path);

private:
    FileDescriptor folder;
};
