// What animators and particles cost in a frame, without drawing.
#include <benchmark/benchmark.h>

#include "engine/animation/animator.h"
#include "engine/animation/state_machine.h"
#include "engine/core/application.h"
#include "engine/particles/particle_system.h"
#include "platform/scripted/scripted_platform.h"

namespace {

constexpr int squares = 48;
constexpr int bones = 15;
constexpr float frameLength = 1.0f / 60;

// Turns every bone, and moves and stretches every third.
AnimationClip Sway(float seconds) {
    AnimationClip clip;
    for (int i = 0; i < bones; ++i) {
        const std::string bone = std::to_string(i);
        // Every track ends on the value it starts with, so a repeated clip does not jump. With 0.6
        // seconds the turn is 20 at 0.2, -10 at 0.3 and back at 0 at the end.
        clip.Rotate(bone, {{0, 0}, {seconds / 3, 20}, {seconds / 2, -10}, {seconds, 0}});
        // Bones 0, 3, 6, 9 and 12 go on, so a clip has 15 turning tracks, five moving and five
        // stretching.
        if (i % 3 != 0) continue;
        clip.Move(bone, {{0, {0, 0}}, {seconds / 2, {0, 0.1f}}, {seconds, {0, 0}}});
        clip.Stretch(bone, {{0, {1, 1}}, {seconds / 2, {0.9f, 1.1f}}, {seconds, {1, 1}}});
    }
    return clip;
}

Node& AddRig(const AnimatorController& controller) {
    Node& rig = Node::Create("Rig");
    std::vector<Node*> joints{&rig};
    // The rig is joint 0 and bone i is joint i + 1. Three children to a joint puts bones 0 to 2
    // under the rig, 3 to 5 under bone 0, and 12 to 14 under bone 3. The names are the numbers
    // that Sway animates.
    for (int i = 0; i < bones; ++i) joints.push_back(&joints[i / 3]->AddChild(std::to_string(i)));
    rig.Add<Animator>(controller);
    return rig;
}

// Builds the scene, lets it get going, and times its frames.
void TimeFrames(benchmark::State& state, const std::function<void()>& build) {
    ScriptedPlatform platform;
    Application app(platform);
    // The nodes need a running application, which is why the scene comes as a function to call
    // here.
    build();
    // Two seconds of game time pass untimed.
    for (int i = 0; i < 120; ++i) app.Step(frameLength);
    for ([[maybe_unused]] auto frame : state) app.Step(frameLength);
}

void FightingRigs(benchmark::State& state) {
    // The two states lead into each other, so the rigs never stop animating or blending.
    StateMachine machine;
    machine.Add("Idle", Sway(0.6f)).Then("Attack", 0.1f);
    machine.Add("Attack", Sway(0.4f)).Then("Idle", 0.1f);
    const AnimatorController controller(machine);
    const auto particlesPerRig = static_cast<float>(state.range(0));
    TimeFrames(state, [&] {
        for (int i = 0; i < squares; ++i) {
            AddParticles(AddRig(controller), {.looping = true, .rate = particlesPerRig, .speed = 2, .gravity = 5});
        }
    });
}

void SettledAnimators(benchmark::State& state) {
    const AnimatorController controller(Sway(0.3f));
    TimeFrames(state, [&] {
        // The run with no rigs shows what an empty frame costs, to be taken off the other.
        for (int i = 0; i < state.range(0); ++i) AddRig(controller);
    });
}

} // namespace

BENCHMARK(FightingRigs)->ArgName("particlesPerRig")->Arg(0)->Arg(40)->Unit(benchmark::kMicrosecond);
BENCHMARK(SettledAnimators)->Arg(0)->Arg(500)->Unit(benchmark::kMicrosecond);
