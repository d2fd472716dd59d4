/*
 * Chooses the save's folder from the environment, trying XDG_DATA_HOME before HOME.
 */
#include "platform/desktop/folders.h"

#include <cstdlib>

namespace fs = std::filesystem;

namespace {

fs::path PathFromEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    return value ? value : "";
}

} // namespace

fs::path DefaultDataFolder() {
    // An unset, empty or relative value is not absolute, so the next choice is tried.
    if (const fs::path data = PathFromEnvironment("XDG_DATA_HOME"); data.is_absolute()) return data / "skirmvale";
    if (const fs::path home = PathFromEnvironment("HOME"); home.is_absolute()) return home / ".local/share/skirmvale";
    throw std::runtime_error("there is no home folder to keep the save in; name one with --data-dir");
}
