/*
 * Steps particle systems through time and compares particle counts, positions and velocities with
 * values worked out by hand. Systems made through Add hang under one root node, so its scale,
 * position and active state reach them. Children and sub-emitters become child nodes with systems
 * of their own, which the tests look up to read their particles. Quarters advances in steps of
 * 0.25 seconds, a value exact in binary, so times add up without error.
 */
#include "engine/particles/particle_system.h"

#include "engine/math/random.h"
#include "engine/records/json.h"
#include "support/engine_test.h"

namespace {

class ParticleTest : public EngineTest {
protected:
    ParticleSystem& Add(ParticleDefinition definition) { return AddParticles(root, std::move(definition)); }

    void Quarters(int count) {
        for (int i = 0; i < count; ++i) app->Step(0.25f);
    }

    Node& root = Node::Create("Effects");
};

MATCHER_P(IsAt, expected, "") {
    *result_listener << "which is at " << arg.x << ", " << arg.y << ", " << arg.z;
    return glm::distance(arg, expected) < 1e-3f;
}

} // namespace

TEST_F(ParticleTest, EmitsByItsSchedule) {
    // Counts are taken after each quarter second. At rate 6 with a quarter's delay, the second
    // entry is 1.5 cut to 1 and the fourth 4.5 cut to 4. A loop of 0.125 seconds bursts twice a
    // quarter until maxParticles holds it at 9.
    const std::pair<const char*, std::vector<int>> cases[] = {
        {R"({"lifetime": [9], "bursts": [{"count": 3}, {"count": 2, "time": 0.5}]})", {3, 3, 5, 5, 5, 5}},
        {R"({"lifetime": [9], "rate": 6, "startDelay": 0.25})", {0, 1, 3, 4, 6, 6}},
        {R"({"lifetime": [9], "bursts": [{}], "looping": true, "duration": 0.125, "maxParticles": 9})",
         {2, 4, 6, 8, 9, 9}},
        {R"({"lifetime": [0.5], "bursts": [{"count": 4}]})", {4, 4, 0, 0, 0, 0}},
        {R"({"rate": 9, "playOnAwake": false})", {0, 0, 0, 0, 0, 0}},
    };
    for (const auto& [json, expected] : cases) {
        const ParticleSystem& system = Add(FromJson<ParticleDefinition>(json, JsonReading::Strict));
        std::vector<int> counts;
        while (counts.size() < expected.size()) {
            Quarters(1);
            counts.push_back(system.ParticleCount());
        }
        EXPECT_EQ(counts, expected) << json;
    }
    EXPECT_THROW(FromJson<ParticleDefinition>(R"({"children": [{"bursts": [{"time": 2}]}]})"), RecordError);
}

TEST_F(ParticleTest, ChildrenPlayStopAndRestartWithTheirParent) {
    ParticleSystem& parent = Add({.children = {{.looping = true, .prewarm = true, .rate = 20}}});
    const auto& child = parent.GetNode().Child(0).Require<ParticleSystem>();
    Step();
    // Prewarming fills the child as if it had been running already; a cold start would show almost
    // nothing after one frame.
    EXPECT_NEAR(child.ParticleCount(), 20, 2);

    // Stop ends the emission but lets particles age out: at speed 2 one quarter ages them by 0.5
    // seconds and some remain, three quarters by 1.5 and none is left.
    parent.Stop();
    parent.SetSimulationSpeed(2);
    Quarters(1);
    EXPECT_FALSE(child.IsPlaying());
    EXPECT_TRUE(parent.IsAlive());
    Quarters(2);
    EXPECT_FALSE(parent.IsAlive());

    root.SetActive(false);
    root.SetActive(true);
    Step();
    EXPECT_GT(child.ParticleCount(), 0);
    root.SetActive(false);
    EXPECT_EQ(child.ParticleCount(), 0);
}

TEST_F(ParticleTest, SubEmittersFollowAMirroredScaledEmission) {
    const ParticleDefinition spark{.bursts = {{2}}, .shape = {.direction = 0, .spread = 0}, .speed = 3};
    ParticleSystem& system = Add({.space = ParticleSpace::World,
                                  .playOnAwake = false,
                                  .lifetime = 0.5f,
                                  .onBirth = {spark},
                                  .onDeath = {spark}});
    auto& born = system.GetNode().Child(0).Require<ParticleSystem>();
    auto& left = system.GetNode().Child(1).Require<ParticleSystem>();

    // A spark flies along x at 3; the half turn about y points it the other way and scale 2
    // doubles it, hence -6. The velocity given here is the particle's own and is not scaled.
    system.Emit({.position = {{5, 1, 0}}, .rotation = {0, 180, 0}, .scale = Vector3(2), .velocity = {{0, 4, 0}}});
    ASSERT_EQ(born.ParticleCount(), 2);
    EXPECT_THAT(born.Particles()[0].position, IsAt(Vector3(5, 1, 0)));
    EXPECT_THAT(born.Particles()[0].velocity, IsAt(Vector3(-6, 0, 0)));

    // The particle dies at y = 1 + 4 * 0.5 = 3, and its sparks then move by -6 * 0.25 = -1.5 in x.
    Quarters(2);
    ASSERT_EQ(left.ParticleCount(), 2);
    EXPECT_THAT(left.Particles()[0].position, IsAt(Vector3(3.5f, 3, 0))); // one step on from (5, 3)
}

TEST_F(ParticleTest, WorldTrailIsEvenAndFallsInItsNodesUnits) {
    root.SetLocalScale(0.5f);
    ParticleSystem& trail = Add({.space = ParticleSpace::World, .rateOverDistance = 1, .gravity = 8});
    Quarters(1);
    // At scale 0.5 these 2 world units are 4 of the node's, which gives 4 particles 0.5 apart.
    // Gravity shrinks from 8 to 4 as well: one quarter brings the speed to 1 and the fall to 0.25.
    root.SetPosition({2, 0, 0});
    Quarters(2);

    ASSERT_EQ(trail.ParticleCount(), 4);
    EXPECT_THAT(trail.Particles()[0].position, IsAt(Vector3(0.5f, -0.25f, 0)));
    EXPECT_THAT(trail.Particles()[3].position, IsAt(Vector3(2, -0.25f, 0)));
}

TEST_F(ParticleTest, QuadIsStretchedAlongItsFlightAndFadesOverLife) {
    const ParticleDefinition streak{.alphaOverLife = AnimationCurve::Linear(0, 1, 1, 0), .stretch = 0.5f};
    const Particle particle{.velocity = {0, 4, 0}, .remainingLifetime = 1, .startLifetime = 4, .size = 2};
    // The flight is along y, so the sprite's longer side turns that way and is stretched to 4,
    // while the shorter stays at 1. With 1 of 4 seconds left, opacity is 0.25.
    const auto corners = particle.Quad(streak, Sprite(SpriteData{.size = {20, 10}}));
    EXPECT_THAT(corners[0].position, IsAt(Vector3(0.5f, -2, 0)));
    EXPECT_THAT(corners[2].position, IsAt(Vector3(-0.5f, 2, 0)));
    EXPECT_EQ(corners[0].color.a, 0.25f);
}

TEST_F(ParticleTest, LeavesTheGamesChanceAlone) {
    Random::Seed(5);
    Add({.rate = 100, .speed = {1, 2}});
    Quarters(2);
    // Equal to the first draw of a fresh source, so the random speeds took nothing from the shared
    // sequence.
    EXPECT_EQ(Random::Value(), RandomSource(5).Value());
}
