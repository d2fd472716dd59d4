// Where the game's files are on a Linux desktop.
#pragma once

#include <filesystem>

#include "platform/installed_assets.h"

// $XDG_DATA_HOME/skirmvale, or its equivalent below $HOME. Throws std::runtime_error when neither is set.
std::filesystem::path DefaultDataFolder();
