// Rewrites the records of an older version's save into today's layout, before any component has loaded its own.
#pragma once

#include <string_view>

#include "framework/build_info/app_version.h"

class GameController;

namespace SaveUpgrades {

// The framework's version, read and compared the same way.
using AppVersion = Tallowmere::AppVersion;

// Takes the version that last saved. One that does not begin with a number leaves the save as it is; one that does but
// is no version, being damaged, is logged and leaves it too.
void HandleOldSaveGameConversions(GameController& gameController, std::string_view previous);

} // namespace SaveUpgrades
