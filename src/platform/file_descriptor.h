// An open file that closes itself.
#pragma once

#include <filesystem>

class FileDescriptor {
public:
    // Takes the flags of open(2), and creates files for the owner only. Throws std::system_error.
    FileDescriptor(const std::filesystem::path& path, int flags);
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor();

    int Get() const { return descriptor; }

private:
    int descriptor;
};
