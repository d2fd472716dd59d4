/*
 * Draws a round's enemies, puts them on the field and eases the difficulty after losses.
 * GenerateEnemies fills the saved enemy list with a boss, grunts or a random team that aims at a
 * power band. SpawnEnemies later turns that list into pawns and records them as the level's enemy
 * units, from which a reloaded round is restored. The list and the units describe the same round,
 * so they have to be cleared together.
 */
#include <algorithm>

#include "battle/team/team_bonus_controller.h"
#include "battle/units/pawns_controller.h"
#include "battle/world/world_controller.h"
#include "framework/extensions/random_extensions.h"
#include "game/cards/card_asset_database.h"
#include "game/cards/cards_controller.h"
#include "game/run/game_mode_controller.h"
#include "modes/campaign/campaign_game_mode.h"
#include "modes/campaign/campaign_settings.h"

namespace {

// Filling and upgrading a team each give up after so many draws that did not fit.
constexpr int mostFailedDraws = 10;

// A third would look like a merge waiting to happen.
constexpr int mostEqualEnemies = 2;

} // namespace

bool CampaignGameMode::IsBossRound(int round) const {
    const StageData& stage = ActiveStageData();
    return stage.isBossStage && CampaignLevel().IsBossRound(round, stage.stageLength);
}

// These settings last until the first lost battle, however many runs are won before it.
bool CampaignGameMode::IsFirstRun() const {
    return GameMode().TotalBattlesLost() == 0 && GameSettings().campaign->useFirstRunSettings;
}

CardID CampaignGameMode::GetCardIdForEnemySpawning(int round) const {
    const StageData& stage = ActiveStageData();
    // With 2 grunt battles, rounds 0 and 1 draw grunts, and round 2 is the first to use the
    // stage's own enemies.
    return round < stage.gruntBattles ? Cards().GetRandomGruntID() : CampaignWorldData::GetEnemyID(round, stage);
}

int CampaignGameMode::GetEnemyLevel(CardID id) const {
    if (IsFirstRun()) return GameSettings().enemy.GetEnemyLevel(Round());
    return CampaignWorldData::GetEnemyLevel(Round(), id, ActiveStageData());
}

int CampaignGameMode::GetEnemyNumber() const {
    if (IsFirstRun()) return GameSettings().enemy.GetEnemyNumber(Round());
    return CampaignWorldData::GetEnemyNumber(Round(), ActiveStageData());
}

int CampaignGameMode::GetEnemyStars() const {
    return IsFirstRun() ? GameSettings().enemy.GetEnemyStars(Round()) : 1;
}

// Passes an adjustment of 0, so this is the round's power without the relief for losses that
// GetEnemyPower includes.
int CampaignGameMode::GetPowerFromRound(int round) const {
    return CampaignWorldData::GetRoundPower(round, 0, GameSettings().campaign->powerCurve, ActiveStageData());
}

CampaignGameMode::PowerRange CampaignGameMode::GetEnemyPower() const {
    int power = CampaignWorldData::GetRoundPower(Round(), CampaignLevel().DynamicAdjustment(),
                                                 GameSettings().campaign->powerCurve, ActiveStageData());
    // The lambda holds power by reference, so the band's ends below use the value already reduced
    // for a first run. A power of 200 with a multiplier of 0.5 becomes 100, and an offset of 0.25
    // then gives 75 to 125.
    const auto times = [&](float factor) { return Math::FloorToInt(factor * static_cast<float>(power)); };
    if (IsFirstRun()) power = times(GameSettings().enemy.firstRunPowerMultiplier);

    const float offset = GetActiveDynamicDifficulty().powerOffset.chance;
    return {times(1 - offset), power, times(1 + offset)};
}

// Empty when the card database has no such unit. CalculateEnemyPower counts that enemy as 0, and
// the random draw rejects it.
std::optional<float> CampaignGameMode::PowerOf(const EnemyData& enemy) const {
    const UnitAsset* asset = CardDatabase().GetUnit(enemy.id);
    return asset ? std::optional(asset->GetPower(enemy.level, enemy.stars)) : std::nullopt;
}

float CampaignGameMode::CalculateEnemyPower() const {
    float power = 0;
    for (const EnemyData& enemy : State().enemies) power += PowerOf(enemy).value_or(0);
    return power;
}

void CampaignGameMode::GenerateEnemies() {
    const StageData& stage = ActiveStageData();
    // A list that is already there is kept, so a reloaded or revived round meets the same enemies.
    // Whoever wants a new draw must call ClearEnemies first.
    if (!State().enemies.empty()) {
        DevLog::Log("", "Already have {0} enemies generated.", State().enemies.size());
    } else if (IsBossRound(Round())) {
        const BossSettings& boss = stage.bossSettings;
        // The last value marks the boss. PlaceEnemies looks for it and builds the boss from the
        // stage's settings instead of this entry.
        Edit().enemies.push_back({boss.bossLevel, boss.bossStarLevel, boss.bossID, true});
    } else if (Round() < stage.gruntBattles) {
        const int squares = CampaignData().gridSizeX * CampaignData().gridSizeY;
        // No more grunts are drawn than the grid has squares: 30 grunts on a grid of 6 by 4 become
        // 24.
        for (int i = 0; i < std::min(stage.GruntsIn(Round()), squares); ++i) {
            const CardID id = Cards().GetRandomGruntID();
            Edit().enemies.push_back({GetEnemyLevel(id), 1, id});
        }
    } else {
        GenerateRandomEnemies();
    }
    SetDirty();
    UpdatePowers();
}

void CampaignGameMode::GenerateRandomEnemies() {
    const int count = GetEnemyNumber();
    const PowerRange band = GetEnemyPower();
    GenerateEnemySetup(count, band);
    // Stars are added only if the draw ended below the band's lower end. A team between min and
    // power stays as it was drawn.
    if (CalculateEnemyPower() < static_cast<float>(band.min)) AdjustEnemySetup(band);
}

EnemyData CampaignGameMode::GenerateRandomEnemy() const {
    const CardID id = GetCardIdForEnemySpawning(Round());
    const int level = GetEnemyLevel(id);
    return {level, GameSettings().campaign->useOneStarEnemyGeneration ? 1 : GetEnemyStars(), id};
}

// Adds enemies until their sum reaches the band's power, the room runs out or ten draws have
// failed. In a band of 75, 100 and 125 with a sum of 80, a candidate of 50 fails, as 130 is above
// the maximum, while one of 30 is added and ends the loop at 110. Failures are counted over the
// whole draw and not reset by a success.
void CampaignGameMode::GenerateEnemySetup(int count, PowerRange band) {
    const auto hasRoom = [&] {
        // The enemy number is a limit only where the stage asks for it. Elsewhere power alone
        // decides the size of the team.
        return !GetActiveDynamicDifficulty().limitToSpawnCount || std::ssize(State().enemies) < count;
    };
    float sum = 0;
    for (int failures = 0; failures < mostFailedDraws && sum < static_cast<float>(band.power) && hasRoom();) {
        const EnemyData candidate = GenerateRandomEnemy();
        const std::optional<float> power = PowerOf(candidate);
        // Equal means the same card at the same stars, so a third copy with other stars is still
        // allowed.
        const auto equals = std::ranges::count_if(State().enemies, [&](const EnemyData& enemy) {
            return enemy.id == candidate.id && enemy.stars == candidate.stars;
        });
        if (equals >= mostEqualEnemies || !power || sum + *power > static_cast<float>(band.max)) {
            ++failures;
        } else {
            Edit().enemies.push_back(candidate);
            sum = CalculateEnemyPower();
        }
    }
}

// Raises the stars of random enemies until the team reaches the band's minimum. One-star enemies
// go first, so no enemy gets a third star while another still has one. With a band of 75 to 125
// and a total of 60, an upgrade from 20 to 45 makes 85 and ends the loop.
void CampaignGameMode::AdjustEnemySetup(PowerRange band) {
    if (State().enemies.empty()) {
        DevLog::LogError("", "[Campaign] AdjustEnemySetup has no enemies to adjust. :-(");
        return;
    }

    for (int failures = 0; failures < mostFailedDraws && CalculateEnemyPower() < static_cast<float>(band.min);) {
        const bool hasOneStar = std::ranges::count(State().enemies, 1, &EnemyData::stars) > 0;
        // Rebuilt on each pass, because an upgrade changes who may be chosen. The pointers hold,
        // as nothing is added to or removed from the list meanwhile.
        std::vector<EnemyData*> candidates;
        for (EnemyData& enemy : Edit().enemies) {
            if (enemy.stars == 1 || !hasOneStar) candidates.push_back(&enemy);
        }

        EnemyData& enemy = *RandomExtensions::GetRandom(candidates);
        const std::optional<float> power = PowerOf(enemy);
        const std::optional<float> upgraded = PowerOf({enemy.level, enemy.stars + 1, enemy.id});
        // The order of the tests matters: power is known to exist before it is read. Then upgraded
        // exists too, since PowerOf is empty only for an unknown card and both have the same id.
        if (enemy.stars >= Pawn::maxStarLevel || !power ||
            CalculateEnemyPower() - *power + *upgraded > static_cast<float>(band.max)) {
            ++failures;
        } else {
            ++enemy.stars;
        }
    }
}

void CampaignGameMode::SpawnEnemies() {
    // Has to be read before PlaceEnemies, which fills the level's enemy units itself.
    const bool wereSaved = !State().enemies.empty() || !CampaignLevel().EnemyUnits().empty();
    PlaceEnemies();
    // Saved enemies that were all left out, being of heroes the game no longer has, would give the round away.
    if (World().pawns->ActiveEnemyPawns().empty() && wereSaved) {
        DevLog::LogError("", "None of the round's saved enemies could be made, and they are drawn again");
        ClearEnemies();
        GenerateEnemies();
        PlaceEnemies();
    }
    // The bonuses are set up last, so that they count the team that finally stands on the field,
    // even after a second draw.
    World().teamBonus->SetupCurrentEnemyBonus();
    World().pawns->InitializeEnemyTeamBonus();
}

// A boss is built from the stage's settings. Otherwise empty enemy units mean a first placement,
// which makes pawns from the drawn list and records them, and units already recorded are loaded as
// they were.
void CampaignGameMode::PlaceEnemies() {
    ::CampaignLevel& level = CampaignLevel();
    if (State().enemies.size() == 1 && State().enemies.front().isBoss) {
        World().CreateBoss(GetCurrentStageBossSettings());
    } else if (level.EnemyUnits().empty()) {
        std::vector<PawnCreationParameter> parameters;
        parameters.reserve(State().enemies.size());
        // The order changes here: an EnemyData begins with level, stars and card, while the
        // parameter takes card, stars and level.
        for (const EnemyData& enemy : State().enemies) parameters.push_back({enemy.id, enemy.stars, enemy.level});
        level.SetEnemyUnits(World().CreateEnemies(parameters));
    } else {
        // Passes a copy, so the list being loaded stays whole even if the level's own record is
        // written meanwhile.
        World().LoadEnemies(std::vector(level.EnemyUnits()));
    }
}

// Both have to go. A leftover list would stop the next draw, and leftover units would be loaded in
// place of newly drawn enemies.
void CampaignGameMode::ClearEnemies() {
    SetEnemies({});
    CampaignLevel().SetEnemyUnits({});
}

void CampaignGameMode::RerollEnemies() {
    World().pawns->ClearEnemyPawns();
    ClearEnemies();
    GenerateEnemies();
    SpawnEnemies();
}

// Wins and losses move the difficulty until the highest battle is the boss's round. A loss adds to
// a counter, and when that reaches dynamicLosses it starts again at 0 and the adjustment rises by
// one step. A win never takes a step back.
void CampaignGameMode::HandleDynamicAdjustment(bool victory) const {
    ::CampaignLevel& level = CampaignLevel();
    if (IsBossRound(level.HighestBattle())) return;

    const DynamicDifficultyData& difficulty = GetActiveDynamicDifficulty();
    if (victory) {
        // With an offset of 2 and a dynamic round of 3, a win in round 4 changes nothing, while a
        // win in round 5 clears the loss counter and moves the mark to 6.
        if (Round() - level.DynamicRound() < difficulty.dynamicRoundOffset) return;
        level.SetDynamicRound(Round() + 1);
        // Once the power can go no lower, losses are no longer counted.
        level.SetDynamicLossCounter(0);
    } else if (CampaignWorldData::CanLowerDynamicPower(level.DynamicAdjustment(), ActiveStageData())) {
        level.SetDynamicLossCounter(level.DynamicLossCounter() + 1);
        if (level.DynamicLossCounter() < difficulty.dynamicLosses) return;
        level.SetDynamicLossCounter(0);
        level.SetDynamicAdjustment(level.DynamicAdjustment() + 1);
    }
}
