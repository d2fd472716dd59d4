/*
 * Drives the particle components on one subject node and reads the results from its particle
 * system, from rigidbodies or from listeners. Requests are usually made first and take effect in
 * later frames, so the number of steps before a check matters. Effect requests are recorded by a
 * small starter that also queues a new request while it is handling one.
 */
#include "engine/physics/rigidbody.h"
#include "framework/particles/effect_starter.h"
#include "framework/particles/particle_animation_events.h"
#include "framework/particles/particle_controls.h"
#include "framework/particles/particle_starter.h"
#include "support/engine_test.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

struct EchoingStarter : ParticleEffectStarter<int> {
    void HandleBurst(const int& info) override {
        handled.push_back(info);
        // Queues during handling, so the list of requests grows while it is being worked through.
        if (info == 1) Queue(3);
    }

    std::vector<int> handled;
};

class ParticleBehaviours : public EngineTest {
protected:
    Node& node = Node::Create("Subject");
    // The capacity of 50 is what a full burst is measured against, and a lifetime of 9 s keeps
    // particles from expiring during these short runs.
    ParticleSystem& system = AddParticles(node, {.space = ParticleSpace::World, .maxParticles = 50, .lifetime = 9});
};

} // namespace

TEST_F(ParticleBehaviours, EffectStarterHandlesAFramesRequestsInOrderAndThenSleeps) {
    auto& starter = Instantiate<EchoingStarter>([this](Node& root) { root.Add<EchoingStarter>().control = system; });
    EXPECT_FALSE(system.IsPlaying());
    Step();
    starter.Queue(1);
    starter.Queue(2);
    // Queue only stores a request; the handling waits for the next frame.
    EXPECT_TRUE(starter.handled.empty());
    Step();
    // The 3 was added while 1 was handled, yet it runs in the same frame, after the 2 that was
    // already waiting.
    EXPECT_THAT(starter.handled, ElementsAre(1, 2, 3));
    EXPECT_FALSE(starter.IsEnabled());
}

TEST_F(ParticleBehaviours, StarterBurstsAtOnceOneByOneOrByItsTimetable) {
    auto& starter = node.Add<ParticleStarter>();
    starter.system = system;
    // A count of -1 fills the system to its capacity.
    starter.Burst(-1);
    EXPECT_EQ(system.ParticleCount(), 50);

    system.Clear();
    starter.betweenDelay = 0;
    starter.Burst(5);
    Step(2);
    // One particle comes at once and one more with each of the two frames. The later steps add
    // only the two still owed.
    EXPECT_EQ(system.ParticleCount(), 3);
    Step(5);
    EXPECT_EQ(system.ParticleCount(), 5);

    system.Clear();
    starter.justPlay = false;
    // Delays count from the previous burst and negative ones mean no wait. So 1 particle exists
    // after 0.4 s, and after 0.6 s there are 1 + 2 + 4 = 7: the last burst follows the second
    // directly and does not overtake it.
    starter.emitBursts = {{-1, 1}, {0.5f, 2}, {-5, 4}};
    starter.Burst(Vector3(3, 0, 0));
    Run(0.4f);
    ASSERT_EQ(system.ParticleCount(), 1);
    EXPECT_EQ(system.Particles()[0].position, Vector3(3, 0, 0));
    Run(0.2f);
    EXPECT_EQ(system.ParticleCount(), 7);
}

TEST_F(ParticleBehaviours, SeekPullsParticlesAndKillsThoseThatArrive) {
    auto& seek = node.Add<ParticleSeek>();
    seek.system = system;
    seek.target = node;
    system.Emit({.position = {{0.5f, 0, 0}}});
    system.Emit({.position = {{0, 8, 0}}});
    Run(0.5f);
    ASSERT_EQ(system.ParticleCount(), 1);
    // The near particle has arrived and is gone. The far one has gained 5 in 0.5 s, a pull of 10
    // per second towards the target.
    EXPECT_NEAR(system.Particles()[0].velocity.y, -5, 1e-3f);
}

TEST_F(ParticleBehaviours, ExplosionFadesWithDistance) {
    auto& explode = node.Add<Explode>();
    explode.autoStart = true;
    explode.explosionForce = 100;
    explode.explosionRadius = 4;
    // At distance 1 of a radius of 4, three quarters of the force are left; distance 5 is outside
    // and gets none.
    for (const float x : {-1.0f, 5.0f}) {
        auto& body = Node::Create("Debris").Add<Rigidbody>();
        body.GetNode().SetPosition({x, 0, 0});
        body.isKinematic = true;
        explode.rigidBodies.emplace_back(body);
    }
    Run(0.1f);
    EXPECT_FLOAT_EQ(explode.rigidBodies[0]->velocity.x, -1.5f);
    EXPECT_EQ(explode.rigidBodies[1]->velocity.x, 0);
}

TEST_F(ParticleBehaviours, AnimationEventsKeepTheirListenersAndReportABadIndex) {
    auto& events = Instantiate<ParticleAnimationEvents>([](Node& root) {
        root.Add<ParticleAnimationEvents>().parameters = {{}, {.useTransform = true}};
    });
    int heard = 0;
    events.events[1].AddListener([&](const ParticleAnimationParameter& parameter) { heard += parameter.useTransform; });
    // Growing the list rebuilds the events, and the listener added to event 1 must survive that.
    events.parameters.resize(100);
    events.UpdateEventList();

    // Event 0 has no listener, and 100 and -1 lie just outside the 100 entries; these two must log
    // an error each and not throw.
    for (const int index : {0, 1, 100, -1}) events.ParticleEvent(index);
    EXPECT_EQ(heard, 1);
    const auto outOfRange = HasSubstr("[ParticleAnimationEvents] Index out of range");
    EXPECT_THAT(TakeLoggedErrors(), ElementsAre(outOfRange, outOfRange));
}
