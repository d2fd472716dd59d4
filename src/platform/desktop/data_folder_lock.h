// Claims a data folder for this process, so that two copies of the game cannot overwrite each other's save. The system
// lets go of it however the process ends.
#pragma once

#include <stdexcept>
#include <system_error>

#include "platform/file_descriptor.h"

// Another process holds the folder.
class DataFolderInUse : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The folder cannot be made, or written to.
class DataFolderUnwritable : public std::system_error {
public:
    using std::system_error::system_error;
};

class DataFolderLock {
public:
    // Creates the folder if need be. Throws DataFolderUnwritable when it cannot be written to, and DataFolderInUse when
    // it is already claimed.
    explicit DataFolderLock(const std::filesystem::path& path);

private:
    FileDescriptor folder;
};
