/*
 * Merges remote stage lists into a world and works out the enemies of a round: card, level,
 * number, stars and target power. CopyFrom decides which stage entry each remote stage lands in.
 * The enemy rules are static and keep no state, so a result depends on the round, the stage passed
 * in and, for cards and levels, a random draw. The last functions write the resulting power
 * figures to the log for checking a stage.
 */
#include "modes/campaign/campaign_world_data.h"

#include <algorithm>

#include "engine/math/animation_curve.h"
#include "framework/extensions/random_extensions.h"
#include "game/cards/rarity_group.h"
#include "game/settings/game_settings.h"

namespace {

// A missing world passes, because there is nothing to copy from it. SanityCheck asks for the
// endless world separately.
bool HasPlayableGrid(const std::optional<CampaignWorldsRemoteSettingsData::WorldSettings>& world) {
    return !world || WorldData::IsPlayableGrid(world->gridSizeX, world->gridSizeY);
}

} // namespace

bool CampaignWorldsRemoteSettingsData::SanityCheck() const {
    return !campaignWorlds.empty() && endlessWorld && HasPlayableGrid(endlessWorld) &&
           std::ranges::all_of(campaignWorlds, HasPlayableGrid);
}

void CampaignWorldData::CopyFrom(const CampaignWorldsRemoteSettingsData::WorldSettings& settings) {
    const std::vector<StageOrder>& remote = settings.stageOrder;
    // A shorter remote list cuts off the tail: three stages and a remote list of two leave the
    // first two. An empty remote list is no such cut.
    if (!remote.empty() && stageOrder.size() > remote.size()) stageOrder.resize(remote.size());
    for (const auto& [order, stage] : remote) {
        // A stage that was added for its order before is that order's, so that copying a record again changes nothing.
        const auto same = std::ranges::find(stageOrder, order, &StageOrder::order);
        if (same != stageOrder.end()) {
            same->stage.CopyFrom(stage);
        } else if (order > StageCount() || stageOrder.empty()) {
            CreateStage(stage, order);
        } else {
            // Orders count from 1 and positions from 0. An order of 0 or less falls on the first
            // stage.
            stageOrder[ClampStage(std::max(order, 1) - 1)].stage.CopyFrom(stage);
        }
    }
    gridSizeX = settings.gridSizeX;
    gridSizeY = settings.gridSizeY;
}

void CampaignWorldData::CreateStage(const StageData& stage, int order) {
    stageOrder.push_back({.order = order});
    stageOrder.back().stage.CopyFrom(stage);
}

const BossSettings* CampaignWorldData::GetLatestStageBoss() const {
    // Searches from the back, so with several boss stages the last one wins. The pointer refers
    // into stageOrder and does not survive a resize of it.
    const auto last = std::find_if(stageOrder.rbegin(), stageOrder.rend(),
                                   [](const StageOrder& entry) { return entry.stage.isBossStage; });
    return last == stageOrder.rend() ? nullptr : &last->stage.bossSettings;
}

std::vector<CardID> CampaignWorldData::GetLockedEnemies(int round, const StageData& stage) {
    std::vector<CardID> locked;
    for (const auto& [unlockRound, units] : stage.lockedEnemies) {
        // The unlock round counts from 1. With an unlock round of 7, round 5 still holds the cards
        // back and round 6 lets them in.
        if (round + 1 < unlockRound) locked.insert(locked.end(), units.begin(), units.end());
    }
    return locked;
}

CardID CampaignWorldData::GetEnemyID(int round, const StageData& stage) {
    // A copy, since the locked cards are erased from it and the stage must keep its full list.
    std::vector<CardID> candidates = stage.possibleEnemiesToSpawn;
    for (const CardID locked : GetLockedEnemies(round, stage)) {
        const auto first = std::ranges::find(candidates, locked);
        if (first != candidates.end()) candidates.erase(first);
    }
    if (!candidates.empty()) return RandomExtensions::GetRandom(candidates);
    DevLog::LogError("", "[Campaign] GetEnemyID had nothing left, so you got Grunts");
    return CardID::U_Grunt;
}

int CampaignWorldData::GetEnemyLevel(int round, CardID id, const StageData& stage) {
    const DifficultySettings& all = stage.enemyDifficulty;
    const EnemyRarityDifficulty rule = CREL_Group<EnemyRarityDifficulty>{all.commonDifficulty, all.rareDifficulty,
                                                                         all.epicDifficulty, all.legendaryDifficulty}
                                           .Select(Card::GetRarity(id));
    if (round + 1 < rule.unlockBattleLevelUp) return rule.startingLevel;

    // Is 0 in the unlocking round itself, so that round uses the base chance alone.
    const auto roundsSince = static_cast<float>(round + 1.0 - rule.unlockBattleLevelUp);
    const float extra = rule.extraLevelBaseChance + rule.levelUpChanceIncrease * roundsSince;
    // Whole units of extra are certain levels, and for a starting level of 1 the fraction is the
    // chance of one more. A base chance of 0.25 and an increase of 0.5 give 1.75 after three
    // rounds: level 2 for certain, and level 3 with a chance of 0.75.
    const float level = static_cast<float>(rule.startingLevel) + std::floor(extra);

    // From a starting level of 2 this chance is never above 0.
    return Math::TruncateToInt(Random::Value() < extra - level + 1 ? level + 1 : level);
}

int CampaignWorldData::GetEnemyNumber(int round, const StageData& stage) {
    if (round < stage.gruntBattles) return stage.GruntsIn(round);
    const DifficultySettings& rule = stage.enemyDifficulty;
    // The growth counts from the start of the stage, grunt rounds included. With a base of 3 and
    // 0.2 added per battle, round 12 adds 2.4, cut to 2, and places 5 enemies. The maximum does
    // not apply to grunt rounds.
    const double added = std::trunc(rule.addedEnemiesPerBattle * static_cast<float>(round));
    return std::min(Math::TruncateToInt(rule.baseEnemiesToPlace + added), rule.maxEnemiesToPlace);
}

int CampaignWorldData::GetEnemyStars(int round, const StageData& stage) {
    const DifficultySettings& rule = stage.enemyDifficulty;
    // Wraps the stage's numbers in the general enemy settings to reuse their star rule, so a
    // change to that rule also changes the campaign.
    const GameSettings::EnemySettings sameRule{.firstRunDifficulty = {
                                                   .unlockBattleTwoStars = rule.unlockBattleTwoStars,
                                                   .twoStarsChance = rule.twoStarsChance,
                                                   .twoStarsChanceIncrease = rule.twoStarsChanceIncrease,
                                                   .unlockBattleThreeStars = rule.unlockBattleThreeStars,
                                                   .threeStarsChance = rule.threeStarsChance,
                                                   .threeStarsChanceIncrease = rule.threeStarsChanceIncrease,
                                               }};
    return sameRule.GetEnemyStars(round);
}

int CampaignWorldData::GetRoundPower(int round, int adjustment, const AnimationCurve& curve, const StageData& stage) {
    if (round < stage.gruntBattles) return 0;
    const float played = static_cast<float>(round) - static_cast<float>(stage.gruntBattles);
    // Runs from the first round after the grunts to the last but one. With 20 rounds and 3 grunt
    // battles the span is 15: round 3 gives progress 0 and round 18 gives 1.
    const float span = static_cast<float>(stage.stageLength) - static_cast<float>(stage.gruntBattles) - 2;
    // A short stage has no span to divide by. With 5 rounds and 3 grunt battles, round 3 gets 0
    // and round 4 gets 1.
    const float progress = span > 0 ? played / span : std::min(played, 1.0f);

    const DynamicDifficultyData& difficulty = stage.difficultyData;
    // Adjustments lower the end of the climb and leave its start alone. From 50 to 500, a curve
    // value of 0.5 gives 275.
    return Math::FloorToInt(Math::Lerp(static_cast<float>(difficulty.initialPower),
                                       difficulty.LoweredFinalPower(adjustment), curve.Evaluate(progress)));
}

bool CampaignWorldData::CanLowerDynamicPower(int adjustment, const StageData& stage) {
    const DynamicDifficultyData& difficulty = stage.difficultyData;
    // LoweredFinalPower returns exactly the minimum once it is reached, so the strict comparison
    // turns false there.
    return difficulty.LoweredFinalPower(adjustment) > static_cast<float>(difficulty.finalPower.min);
}

void CampaignWorldData::UpdateList() {
    for (int i = 0; i < StageCount(); ++i) stageOrder[i].order = i + 1;
}

void CampaignWorldData::TestPowerCalculation(int stageIndex, int adjustment, const AnimationCurve& curve) const {
    const StageData& stage = GetStageData(stageIndex);
    const float offset = stage.difficultyData.powerOffset.chance;
    Log::Info(Format("Testing Dynamic Power for World: {0} and adjustment: {1}", worldName, adjustment));
    for (int round = 0; round < stage.stageLength - 1; ++round) {
        const int power = GetRoundPower(round, adjustment, curve, stage);
        // With an offset of 0.15, a power of 200 is shown with the band from 170 to 230.
        Log::Info(Format("Battle {0}: {1} [{2}; {3}]", round + 1, power, static_cast<float>(power) * (1 - offset),
                         static_cast<float>(power) * (1 + offset)));
    }
}

void CampaignWorldData::CalculateMaxDynamicAdjustments(int stageIndex) const {
    const StageData& stage = GetStageData(stageIndex);
    // Without a step down the final power never reaches its minimum, and the count would have no end.
    if (stage.difficultyData.DynamicVariation() >= 1) {
        return Log::Warning("The adjustments can only be counted with a dynamic variation above 0");
    }
    // Counts the steps that still end above the minimum. From 500 towards 200 at 5% a step, the
    // 17th leaves about 209 and the 18th would fall below, so the result is 17.
    int adjustments = 0;
    while (CanLowerDynamicPower(adjustments + 1, stage)) ++adjustments;
    Log::Info(Format("Max amounts of adjustments that can be done before hitting the minimum: {0}", adjustments));
}
