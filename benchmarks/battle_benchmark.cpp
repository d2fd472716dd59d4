// What a frame of the real game costs with every square of the field filled: 0.5 ms on average and 2 ms at worst
// without drawing, and 16.6 ms with it at 540x1170 on whatever GL the machine offers with no display.
#include <algorithm>
#include <chrono>
#include <set>
#include <thread>

#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "battle/units/pawns_controller.h"
#include "battle/world/world_controller.h"
#include "driver/battlefield.h"
#include "engine/render/graphics.h"
#include "engine/render/render_backend.h"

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

double SecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The same field set out in a game that has started and drawn its empty field for a second, as a round's units are
// placed: every figure and atlas page is loaded as the game loads them, while frames go on at sixty a second. Each
// repetition is a new game, whose pages are not yet on the device.
void FirstFramesOfTheFullField(benchmark::State& state) {
    Driver driver({.graphics = true, .drawsEveryFrame = true});
    driver.Launch();
    Battlefield field(driver);
    driver.Wait(1);
    const Graphics& graphics = App().Local<Graphics>();
    const BattlePlan plan = FullField();
    std::set<CardID> heroes;
    for (const BattlePlan::Unit& unit : plan.units) heroes.insert(unit.id);

    const auto figuresLoading = [&] {
        const PawnsController& pawns = *field.World().pawns;
        std::ptrdiff_t loading = 0;
        for (const PawnList& side : {pawns.ActivePlayerPawns(), pawns.ActiveEnemyPawns()})
            loading += std::ranges::count_if(side, [](const Ref<Pawn>& pawn) { return !pawn->CharacterReady(); });
        return loading;
    };
    const auto allShown = [&] { return figuresLoading() == 0 && graphics.Backend()->PagesBeingRead() == 0; };
    for ([[maybe_unused]] auto once : state) {
        const auto start = std::chrono::steady_clock::now();
        field.Place(plan);
        driver.Step();
        const double first = SecondsSince(start);
        state.SetIterationTime(first);
        double longest = first;
        double last = first;
        int frames = 1;
        for (; !allShown(); ++frames) {
            if (frames == 60 * 60) {
                const std::string stuck =
                    fmt::format("not all shown after {} frames: {} figures loading, {} pages being read", frames,
                                figuresLoading(), graphics.Backend()->PagesBeingRead());
                return state.SkipWithError(stuck.c_str());
            }
            std::this_thread::sleep_for(std::chrono::duration<double>(std::max(Driver::frameLength - last, 0.0)));
            const auto frame = std::chrono::steady_clock::now();
            driver.Step();
            last = SecondsSince(frame);
            longest = std::max(longest, last);
        }
        state.counters["first_frame_ms"] = first * 1000;
        state.counters["longest_frame_ms"] = longest * 1000;
        state.counters["all_shown_ms"] = SecondsSince(start) * 1000;
        state.counters["frames_until_all_shown"] = frames;
    }
    state.counters["units"] = static_cast<double>(plan.units.size());
    state.counters["different_heroes"] = static_cast<double>(heroes.size());
    state.counters["draw_calls"] = graphics.DrawCalls();
    state.counters["texture_mb"] = static_cast<double>(graphics.Backend()->TextureBytes()) / 1e6;
}

} // namespace

BENCHMARK(FullBattleFrame)->Iterations(3600)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(FullBattleFrameDrawn)->Iterations(600)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(FirstFramesOfTheFullField)->Iterations(1)->Repetitions(5)->UseManualTime()->Unit(benchmark::kMillisecond);
