// What a frame of the real game costs with every square of the field filled: 0.5 ms on average and 2 ms at worst
// without drawing, and 16.6 ms with it at 540x1170 on whatever GL the machine offers with no display.
#include <algorithm>
#include <chrono>

#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

#include "battle/units/pawns_controller.h"
#include "battle/world/world_controller.h"
#include "driver/battlefield.h"
#include "engine/render/graphics.h"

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

void FullBattle(benchmark::State& state, const DriverOptions& options) {
    Driver driver(options);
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

    std::vector<double> frames; // milliseconds
    frames.reserve(state.max_iterations);
    for ([[maybe_unused]] auto frame : state) {
        const auto start = std::chrono::steady_clock::now();
        driver.Step();
        if (options.graphics) glFinish();
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(seconds);
        frames.push_back(seconds * 1000);
    }
    const auto percentile99 = frames.begin() + static_cast<std::ptrdiff_t>(frames.size() * 99 / 100);
    std::ranges::nth_element(frames, percentile99);
    state.counters["p99_ms"] = *percentile99;
    state.counters["max_ms"] = std::ranges::max(frames);
    if (options.graphics) state.counters["draw_calls"] = App().Local<Graphics>().DrawCalls();
}

void FullBattleFrame(benchmark::State& state) {
    FullBattle(state, {});
}

void FullBattleFrameDrawn(benchmark::State& state) {
    FullBattle(state, {.graphics = true, .drawsEveryFrame = true});
}

} // namespace

BENCHMARK(FullBattleFrame)->Iterations(3600)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(FullBattleFrameDrawn)->Iterations(600)->UseManualTime()->Unit(benchmark::kMillisecond);
