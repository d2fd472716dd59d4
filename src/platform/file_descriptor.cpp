/*
 * Opens the descriptor or throws, so an object that exists holds an open file until its
 * destructor.
 */
#include "platform/file_descriptor.h"

#include <system_error>

#include <fcntl.h>
#include <unistd.h>

FileDescriptor::FileDescriptor(const std::filesystem::path& path, int flags)
    : descriptor(open(path.c_str(), flags | O_CLOEXEC, S_IRUSR | S_IWUSR)) {
    // The destructor does not run after this throw, so -1 is never closed.
    if (descriptor < 0) throw std::system_error(errno, std::generic_category(), "cannot open " + path.string());
}

FileDescriptor::~FileDescriptor() {
    close(descriptor);
}
