/*
 * Follows Linux's /proc link to the program, so /opt/game/bin/run gives /opt/game/assets from any
 * working directory.
 */
#include "platform/installed_assets.h"

std::filesystem::path InstalledAssetsFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "assets";
}
