#include "game/upgrades/save_upgrades.h"

#include <span>

#include "engine/format/strings.h"
#include "framework/logging/dev_log.h"
#include "framework/storage/base_save_controller.h"
#include "game/root/game_controller.h"
#include "game/upgrades/upgrade_steps.h"

namespace SaveUpgrades {

namespace {

struct Step {
    AppVersion threshold; // it runs for saves older than this
    void (*upgrade)(GameController&);
};

constexpr Step chain0[] = {
    {{0, 5, 0}, SaveUpgrade_v0050},  {{0, 7, 1}, SaveUpgrade_v0071},  {{0, 8, 0}, SaveUpgrade_v0080},
    {{0, 9, 0}, SaveUpgrade_v0090},  {{0, 11, 0}, SaveUpgrade_v0110}, {{0, 12, 0}, SaveUpgrade_v0120},
    {{0, 14, 1}, SaveUpgrade_v0141}, {{0, 15, 0}, SaveUpgrade_v0150}, {{1, 2, 0}, SaveUpgrade_v1020},
};

constexpr Step chain1[] = {{{1, 1, 0}, SaveUpgrade_v1010_Collection}};

std::optional<int> VersionPart(std::string_view text, std::size_t index) {
    const std::vector<std::string_view> parts = Strings::Split(text, '.');
    return index < parts.size() ? Strings::Parse<int>(parts[index]) : std::nullopt;
}

// Two or three whole numbers, none below zero, as every version has been written. Anything else is damage, which
// would otherwise be read as a version older than all, whose first step deletes the save.
bool IsVersion(std::string_view text) {
    const std::size_t parts = Strings::Split(text, '.').size();
    if (parts < 2 || parts > 3) return false;
    for (std::size_t index = 0; index < parts; ++index) {
        if (VersionPart(text, index).value_or(-1) < 0) return false;
    }
    return true;
}

// Answers whether any step ran.
bool RunChain(std::span<const Step> chain, const AppVersion& version, GameController& gameController) {
    bool ran = false;
    for (const auto& [threshold, upgrade] : chain) {
        if (!version.CanUpgradeTo(threshold.Major, threshold.Minor, threshold.Patch)) continue;
        upgrade(gameController);
        ran = true;
    }
    return ran;
}

} // namespace

void HandleOldSaveGameConversions(GameController& gameController, std::string_view previous) {
    if (!VersionPart(previous, 0)) return;
    if (!IsVersion(previous)) {
        DevLog::LogError("SaveUpgrade", "The saved version '{0}' is no version, and the save is kept as it is",
                         previous.substr(0, 60));
        return;
    }
    const auto version = AppVersion::FromVersionString(previous);
    const bool ranChain0 = version.IsOlderOrSameMajor(0) && RunChain(chain0, version, gameController);
    const bool ranChain1 = version.IsOlderOrSameMajor(1) && RunChain(chain1, version, gameController);
    if (!ranChain0 && !ranChain1) return;

    // The game may end before its first save, and must not convert the records again.
    BaseSaveController& save = *gameController.SaveGame();
    save.SetString(GameController::SAVE_LastVersion, AppVersion::FromCurrentVersion().VersionString());
    save.Save();
}

} // namespace SaveUpgrades
