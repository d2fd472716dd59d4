/*
 * Turns a catalogue entry into a quest with a goal fitted to the player, and decides which reports
 * count towards it. Campaign goals grow with the unlocked world and rating goals with the current
 * rating; other arena quests use the plain base amount.
 */
#include "modes/quests/quest_data.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/math/scalar.h"
#include "framework/extensions/random_extensions.h"

void QuestData::AfterRead() const {
    // Stops a bad record while it is read, because drawing such a quest picks at random from this
    // list.
    if (questID == QuestID::DefeatSpecificEnemies && possibleTypes.empty()) {
        throw RecordError("possibleTypes must name a unit type");
    }
}

QuestState QuestData::GetInitialCampaignQuestState(int unlockedWorld, RewardDefinition reward) const {
    return {.questID = questID,
            .goal = CampaignGoal(unlockedWorld),
            .targetWorld = unlockedWorld,
            .unitType =
                questID == QuestID::DefeatSpecificEnemies ? RandomExtensions::GetRandom(possibleTypes) : UnitType::None,
            .reward = std::move(reward)};
}

QuestState QuestData::GetInitialEventQuestState(int currentRating, RewardDefinition reward) const {
    const bool isRating = questID == QuestID::ReachRating;
    return {.questID = questID,
            .goal = isRating ? RatingGoal(currentRating) : BaseGoal(),
            .progress = isRating ? currentRating : 0,
            .reward = std::move(reward)};
}

// With a base of 10 and a multiplier of 0.25, world 2 gives 17.5, or 3.5 steps, which rounds to 4
// and a goal of 20. Small goals can round to 0, so the base is the minimum.
int QuestData::CampaignGoal(int world) const {
    if (world < 1) return BaseGoal();
    constexpr int goalStep = 5;
    const auto base = static_cast<float>(BaseGoal());
    const float steps = (difficultyMultiplier * base * static_cast<float>(world + 1) + base) / goalStep;
    // Unlike most of the game's rounding, a half goes up. A remote record may ask for more than an int holds.
    return std::max(Math::TruncateToInt(goalStep * std::round(static_cast<double>(steps))), BaseGoal());
}

// Gives the next step above the rating. With a base of 100 and steps of 25, 90 gives 100, 110
// gives 125 and 125 gives 150. The step is at least 1 to avoid dividing by zero, and 64 bits keep
// the sum from overflowing before it is capped.
int QuestData::RatingGoal(int rating) const {
    const int base = BaseGoal();
    if (rating < base) return base;
    const int step = std::max(1, Math::TruncateToInt(difficultyMultiplier * static_cast<float>(base)));
    const std::int64_t goal = base + (std::int64_t{rating} - base) / step * step + step;
    return static_cast<int>(std::min<std::int64_t>(goal, std::numeric_limits<int>::max()));
}

bool QuestData::TracksProgress(const QuestProgress& progress, const QuestState& state) const {
    if (std::ranges::count(progressToCheck, progress.type) == 0) return false;
    switch (questID) {
        case QuestID::WinBattles:
        case QuestID::DefeatEnemies:
        case QuestID::GatherMC:
        case QuestID::Arena_ChallengePlayer:
        case QuestID::Arena_WinBattle:
        case QuestID::ReachRating:
            return true;
        case QuestID::ReachRoundInWorld:
            // Only a further round counts: after round 7, a report of 5 is ignored.
            return progress.world == state.targetWorld && state.progress < progress.progressAmount;
        case QuestID::DefeatSpecificEnemies:
            return progress.unitType == state.unitType;
        case QuestID::Merge2Stars:
            // The star level must match exactly, so a merge to 3 stars does not count here.
            return progress.unitStarLevel == 2;
        case QuestID::Merge3Stars:
            return progress.unitStarLevel == 3;
        default:
            return false;
    }
}
