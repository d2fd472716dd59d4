/*
 * Creates the folder with `mkdtemp` and removes it in the destructor.
 */
#include "platform/scripted/temporary_folder.h"

#include <cstdlib>
#include <system_error>

TemporaryFolder::TemporaryFolder() {
    std::string name = std::filesystem::temp_directory_path() / "skirmvale-XXXXXX";
    // Replaces the X's in place, so `name` is the real path only after this call.
    if (!mkdtemp(name.data())) throw std::system_error(errno, std::generic_category(), "cannot create " + name);
    path = name;
}

TemporaryFolder::~TemporaryFolder() {
    // Takes the error, so that a failed removal does not throw from the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}
