// Where the files that ship with the game are, for read-only data that every run in the process shares.
#pragma once

#include <filesystem>

// The folder "assets" beside the one that holds the running program.
std::filesystem::path InstalledAssetsFolder();
