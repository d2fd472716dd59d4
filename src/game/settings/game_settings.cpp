/*
 * Answers questions about team setups and rolls the strength of enemies from the configured
 * difficulty. Team queries share Find and treat an unknown card as having no slots, no price and
 * no unlock. Enemy count is deterministic, while level and stars are random and may differ between
 * calls for the same battle.
 */
#include "game/settings/game_settings.h"

#include <algorithm>
#include <stdexcept>

#include "engine/math/random.h"
#include "engine/math/scalar.h"
#include "framework/logging/dev_log.h"
#include "game/remote/rig_remote_settings.h"

using SetupSettings = GameSettings::TeamSetupSettings::SetupSettings;

namespace {

// A chance that begins at one battle and grows with each after it.
float GrowingChance(int battle, int firstBattle, float base, float increase) {
    // With firstBattle 5, base 0.1 and increase 0.05, battle 4 gives 0, battle 5 gives 0.1 and
    // battle 7 gives 0.2. The result is not capped at 1, so callers must handle larger values.
    return battle < firstBattle ? 0 : base + increase * static_cast<float>(battle - firstBattle);
}

} // namespace

std::string GameSettings::LegendaryBonus::GetBonusText(TeamBonusType type) const {
    const auto entry = std::ranges::find(bonusTexts, type, &BonusText::type);
    return entry == bonusTexts.end() ? "" : entry->text;
}

const SetupSettings* GameSettings::TeamSetupSettings::Find(TeamCardId setup) const {
    const auto entry = std::ranges::find(teamCardSettings, setup, &SetupSettings::teamCardId);
    return entry == teamCardSettings.end() ? nullptr : &*entry;
}

int GameSettings::TeamSetupSettings::GetSlotCount(Card::Rarity rarity, TeamCardId setup) const {
    const SetupSettings* team = Find(setup);
    if (!team) return 0;
    if (rarity == Card::Rarity::Legendary) return team->legendarySlotCount;
    if (rarity == Card::Rarity::Epic) return team->epicSlotCount;
    // Any rarity not named above also gets the common count.
    return rarity == Card::Rarity::Rare ? team->rareSlotCount : team->commonSlotCount;
}

int GameSettings::TeamSetupSettings::GetTeamCardPrice(TeamCardId setup) const {
    const SetupSettings* team = Find(setup);
    return team ? team->price : 0;
}

bool GameSettings::TeamSetupSettings::IsCardUnlocked(TeamCardId setup, int currentWorld, int currentStage) const {
    const SetupSettings* team = Find(setup);
    // Pairs compare the world first and the stage only on a tie: for a card at world 1, stage 3,
    // (2, 0) passes and (1, 2) does not.
    return team && std::pair(currentWorld, currentStage) >= std::pair(team->worldToBeat, team->stageUnlock);
}

const SetupSettings* GameSettings::TeamSetupSettings::GetTeamCardSettings(TeamCardId setup) const {
    const SetupSettings* team = Find(setup);
    if (!team) DevLog::LogError("", "settings for setup cards are null");
    // The error is only logged, so callers still have to expect null.
    return team;
}

// Guards the table that GetEnemyNumber indexes for the first battles; surplus entries are
// accepted.
void GameSettings::EnemySettings::AfterRead() const {
    if (std::ssize(gruntsPerBattle) < gruntBattles) {
        throw std::invalid_argument("gruntsPerBattle needs an entry for each of the gruntBattles");
    }
}

int GameSettings::EnemySettings::GetEnemyNumber(int battlesWon) const {
    if (battlesWon < gruntBattles) return gruntsPerBattle.at(static_cast<std::size_t>(battlesWon));
    const DifficultySettings& difficulty = firstRunDifficulty;
    // Counts all battles won, including the grunt battles, and drops the fraction: 0.5 per battle
    // after 5 wins adds 2.
    const int added = Math::TruncateToInt(difficulty.addedEnemiesPerBattle * static_cast<float>(battlesWon));
    return std::min(difficulty.maxEnemiesToPlace, difficulty.baseEnemiesToPlace + added);
}

int GameSettings::EnemySettings::GetEnemyLevel(int battlesWon) const {
    const DifficultySettings& difficulty = firstRunDifficulty;
    const int battle = battlesWon + 1;
    if (battle < difficulty.unlockBattleLevelUp) return 1;

    const float extra = GrowingChance(battle, difficulty.unlockBattleLevelUp, difficulty.extraLevelBaseChance,
                                      difficulty.levelUpChanceIncrease);
    // The whole part of extra is certain and its fraction is the chance of one more level: 1.3
    // gives level 3 in 30% of rolls and level 2 otherwise.
    return Math::FloorToInt(extra) + (Random::Value() < extra - std::floor(extra) ? 2 : 1);
}

int GameSettings::EnemySettings::GetEnemyStars(int battlesWon) const {
    const DifficultySettings& difficulty = firstRunDifficulty;
    const int battle = battlesWon + 1;
    float two = GrowingChance(battle, difficulty.unlockBattleTwoStars, difficulty.twoStarsChance,
                              difficulty.twoStarsChanceIncrease);
    const float three = GrowingChance(battle, difficulty.unlockBattleThreeStars, difficulty.threeStarsChance,
                                      difficulty.threeStarsChanceIncrease);
    const float one = std::max(1 - two - three, 0.0f);
    // Once one star is squeezed out, two stars yield to three: chances of 0.5 and 0.7 become 0.3
    // and 0.7.
    if (one == 0) two = std::max(1 - three, 0.0f);

    // Rolls over the actual sum, because three alone can exceed 1.
    const float roll = Random::Range(0.0f, one + two + three);
    if (roll < one) return 1;
    if (roll < one + two) return 2;
    return roll < one + two + three ? 3 : 1;
}

// Overwrites just these three fields and leaves any others as they were.
void GameSettings::RigSettings::CopyFrom(const RigRemoteSettingsData& record) {
    baseDuplicateChance = record.baseDuplicateChance;
    duplicateChanceIncrease = record.duplicateChanceIncrease;
    lockDuplicates = record.lockDuplicates;
}
