// What a frame of the real game costs with every square of the field filled, without drawing. The budget is 0.5 ms.
#include <benchmark/benchmark.h>

#include "battle/units/pawns_controller.h"
#include "battle/world/world_controller.h"
#include "driver/battlefield.h"

namespace {

BattlePlan FullField() {
    std::vector<CardID> heroes = EnumValues<CardID>();
    std::erase_if(heroes, std::not_fn(Card::IsValidUnitCard));

    BattlePlan plan;
    const int width = plan.world.gridSizeX;
    for (int i = 0; i < width * plan.world.gridSizeY; ++i) {
        const Vector2Int square{i % width, i / width};
        plan.units.push_back({heroes[i % heroes.size()], square.x < width / 2 ? Team::Player : Team::Enemy, square, 2});
    }
    return plan;
}

void FullBattleFrame(benchmark::State& state) {
    Driver driver;
    driver.Launch();
    Battlefield field(driver);
    field.SetOut(FullField());

    // Nobody may fall, or the field would empty.
    const PawnsController& pawns = *field.World().pawns;
    for (const PawnList& side : {pawns.ActivePlayerPawns(), pawns.ActiveEnemyPawns()}) {
        for (const Ref<Pawn>& pawn : side) {
            pawn->SetMaxHealth(1e8f);
            pawn->SetHealth(1e8f);
        }
    }
    field.World().StartBattle();
    driver.Wait(3);
    for ([[maybe_unused]] auto frame : state) driver.Step();
}

} // namespace

BENCHMARK(FullBattleFrame)->Iterations(3600)->Unit(benchmark::kMicrosecond);
