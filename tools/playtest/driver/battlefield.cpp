/*
 * Draws random battle plans from a seed and plays them in a sandbox that takes over the launched
 * game. Place rebuilds the field and its units, SetOut also lets two frames pass, and Fight builds
 * on SetOut to run a battle to its end or to a frame limit. Touches go through the driver in its
 * own pixels, so Aim turns a square into a screen point first.
 */
#include "driver/battlefield.h"

#include "battle/grid/dynamic_grid.h"
#include "battle/units/pawns_controller.h"
#include "battle/world/world_controller.h"
#include "driver/on_screen.h"
#include "engine/math/random.h"
#include "engine/render/camera.h"
#include "framework/extensions/random_extensions.h"
#include "game/cards/cards_controller.h"
#include "game/cards/unit_card.h"
#include "game/player/player_controller.h"
#include "game/root/game_controller.h"
#include "game/run/game_mode_controller.h"
#include "modes/sandbox/sandbox.h"

namespace {

constexpr float longestBattle = 5 * 60; // seconds of battle time
constexpr int largestTeam = 8;

// The player's units get the left half and the enemy's the mirrored right half. With a width of 7,
// 7 / 2 = 3, so the player draws columns 0 to 2, the enemy 6 to 4, and column 3 stays empty. The
// loop ends only if the half has a free square: the smallest field Draw uses, 6 by 4, has 12 per
// side for at most 8 units.
Vector2Int DrawFreeSquare(const BattlePlan& plan, Team team, RandomSource& chance) {
    const int width = plan.world.gridSizeX;
    while (true) {
        const int column = chance.Range(0, width / 2);
        const Vector2Int square{team == Team::Player ? column : width - 1 - column,
                                chance.Range(0, plan.world.gridSizeY)};
        if (std::ranges::count(plan.units, square, &BattlePlan::Unit::square) == 0) return square;
    }
}

} // namespace

BattlePlan BattlePlan::Draw(std::uint64_t seed) {
    const Vector2Int sizes[] = {{6, 4}, {7, 5}, {8, 6}, {10, 6}, {12, 8}};
    std::vector<CardID> units = EnumValues<CardID>();
    std::erase_if(units, [](CardID id) { return !Card::IsValidUnitCard(id) && id != CardID::U_Grunt; });

    // Each draw below comes from this one source, so the order of the calls is part of what a seed
    // means: adding or moving one changes the plans of existing seeds.
    RandomSource chance(seed);
    const Vector2Int size = RandomExtensions::GetRandom(sizes, chance);
    BattlePlan plan{.world = {.unitLimit = largestTeam, .gridSizeX = size.x, .gridSizeY = size.y}, .seed = seed};
    plan.speed = static_cast<float>(chance.Range(1, 3));
    for (int pairs = chance.Range(1, largestTeam + 1); pairs > 0; --pairs) {
        // Drawn once per pair, so both sides get equal stars, while the heroes are drawn
        // separately.
        const int stars = chance.Range(1, Pawn::maxStarLevel + 1);
        for (const Team team : {Team::Player, Team::Enemy}) {
            const CardID id = RandomExtensions::GetRandom(units, chance);
            plan.units.push_back({id, team, DrawFreeSquare(plan, team, chance), stars});
        }
    }
    return plan;
}

namespace {

// A staged battle is not the player's progress, so it celebrates nobody's first two or three stars.
void SeeEveryStarVariant(Sandbox& sandbox) {
    constexpr int highestStars = 3;
    for (UnitCard* card : sandbox.Cards().GetUnitCardCollection()) card->SetStarVariantSeen(highestStars);
}

} // namespace

// The wait must come first, since the sandbox is installed into the current GameController.
Battlefield::Battlefield(Driver& driver, const WorldData& world) : driver(driver) {
    driver.WaitForGame();
    sandbox = Sandbox::Install(*GameController::Current(), world);
    SeeEveryStarVariant(*sandbox);
}

WorldController& Battlefield::World() const {
    return sandbox->World();
}

GridSquare& Battlefield::Square(Vector2Int at) const {
    return at.y < 0 ? World().grid->GetBenchSquare(at.x) : *World().grid->GetGridSquare(at.x, at.y);
}

Vector2 Battlefield::ScreenPoint(const Vector3& world) {
    return OnScreen::FlipY(Camera::Main()->WorldToScreenPoint(world));
}

Vector2 Battlefield::Aim(Vector2Int at) const {
    return ScreenPoint(Square(at).Position() + Vector3(0, 0.6f, 0));
}

void Battlefield::Tap(Vector2Int at) const {
    driver.Tap(Aim(at));
}

void Battlefield::Drag(Vector2Int from, Vector2Int to) const {
    driver.Drag(Aim(from), Aim(to));
    // Without this wait, a following touch or check could meet units that are still changing
    // places.
    driver.WaitUntil([this] { return !World().pawns->Swapping(); }, "the swap to end");
}

void Battlefield::SetOut(const BattlePlan& plan) {
    Place(plan);
    driver.Step(2);
}

void Battlefield::Place(const BattlePlan& plan) {
    SeeEveryStarVariant(*sandbox);
    sandbox->Reset(plan.world);
    // Refilled in the order of plan.units, which is what lets Fight report health by the plan's
    // index.
    planned.clear();
    for (const auto& [id, team, square, stars] : plan.units) {
        planned.emplace_back(team == Team::Player ? sandbox->AddPlayer(id, square, stars)
                                                  : sandbox->AddEnemy(id, square, stars));
    }
    sandbox->Prepare();
}

BattleOutcome Battlefield::Fight(const BattlePlan& plan) {
    SetOut(plan);
    // Seeded after the units are set out, so that whatever the setup frames draw does not shift
    // the numbers the battle gets.
    Random::Seed(plan.seed);
    World().StartBattle();
    sandbox->Player().SetBattleSpeed(plan.speed);

    BattleOutcome outcome;
    const GameModeController& run = sandbox->GameMode();
    // Battle time runs `speed` times as fast as frames: 300 s is 18000 frames at speed 1 and 9000
    // at speed 2.
    const int frameLimit = Math::CeilToInt(longestBattle / plan.speed / Driver::frameLength);
    for (; run.RunState() == RunState::Battle && outcome.frames < frameLimit; ++outcome.frames) driver.Step();

    // If the frame limit ended the loop, neither state holds and the winner stays INVALID.
    if (run.RunState() == RunState::WinningSequence) outcome.winner = Team::Player;
    if (run.RunState() == RunState::LosingSequence) outcome.winner = Team::Enemy;
    for (const Ref<Pawn>& pawn : planned) outcome.health.push_back(pawn->Health());
    return outcome;
}
