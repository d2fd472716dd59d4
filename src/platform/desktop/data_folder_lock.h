// Claims a data folder for this process, so that two copies of the game cannot overwrite each other's save. The system
// lets go of it however the process ends.
#pragma once

#include "platform/file_descriptor.h"

class DataFolderLock {
public:
    // Creates the folder if need be. Throws std::runtime_error when it cannot be written to, or is already claimed.
    explicit DataFolderLock(const std::filesystem::path& path);

private:
    FileDescriptor folder;
};
