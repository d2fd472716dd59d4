/*
 * Places boxes by hand and checks what rays hit and which contacts are reported, for 3D boxes and
 * for flat 2D ones. A Recorder on one node of a pair writes down the notices in order while Run
 * advances the simulation. It sits on the moving body in one test and on the resting trigger in
 * another, since either side can listen.
 */
#include "engine/physics/physics.h"

#include "engine/physics/contact_listener.h"
#include "engine/physics/rigidbody.h"
#include "support/engine_test.h"

using testing::ElementsAre;

namespace {

template <class Box>
struct Recorder : Component, BasicContactListener<Box> {
    void OnTriggerEnter(Box& other) override { notices.push_back("enter " + other.GetNode().Name()); }
    void OnTriggerExit(Box& other) override { notices.push_back("exit " + other.GetNode().Name()); }
    void OnCollisionEnter(const BasicCollision<Box>& hit) override {
        notices.push_back("hit " + hit.collider->GetNode().Name());
    }
    // Counted instead of noted, since it repeats while the contact lasts and would bury the other
    // notices.
    void OnCollisionStay(const BasicCollision<Box>&) override { ++stays; }
    void OnCollisionExit(const BasicCollision<Box>&) override { notices.push_back("parted"); }

    std::vector<std::string> notices;
    int stays = 0;
};

class PhysicsTest : public EngineTest {
protected:
    template <class Box = BoxCollider>
    static Box& Place(std::string name, Vector3 position, int layer = 0) {
        Node& node = Node::Create(std::move(name));
        node.SetPosition(position);
        node.SetLayer(layer);
        return node.Add<Box>();
    }

    static std::vector<std::string> Cast(const Ray& ray, float distance, std::uint32_t mask = Physics::allLayers) {
        // Room for only two makes the ray choose: when more boxes are hit the nearest are kept,
        // and the returned count trims unused places.
        std::array<RaycastHit, 2> hits;
        std::vector<std::string> names;
        for (const RaycastHit& hit : std::span(hits).first(Physics::Raycast(ray, hits, distance, mask))) {
            names.push_back(hit.collider->GetNode().Name());
        }
        return names;
    }
};

} // namespace

TEST_F(PhysicsTest, RayKeepsTheNearestHitsOfTheMaskedLayers) {
    Place("far", {0, 0, 9}, 31);
    Place("middle", {0, 0, 6}, 1);
    Place("hidden", {0, 0, 2}).GetNode().SetActive(false);
    Place("near", {0, 0, 3});
    Place("farthest", {0, 0, 12});
    Place("behind", {0, 0, -3});
    Place("around", {0, 0, 0});
    Place("beside", {1, 0, 1});

    // The default ray starts at the origin and points along z. It leaves out the inactive box, the
    // one behind, the one it starts in, and beside, which spans 0.5 to 1.5 in x.
    EXPECT_THAT(Cast({}, 100), ElementsAre("near", "middle"));
    EXPECT_THAT(Cast({}, 5), ElementsAre("near"));
    // Each bit of the mask is a layer, so bits 31 and 1 drop near, on layer 0, and make room for
    // far.
    EXPECT_THAT(Cast({}, 100, 1u << 31 | 1u << 1), ElementsAre("middle", "far"));
}

TEST_F(PhysicsTest, RayMeetsATurnedMirroredFlatBoxWhereItIs) {
    BoxCollider& box = Place("plank", {0, 0, 10});
    box.size = {4, 1, 0};
    box.center = {2, 0, 0};
    // Scaled by -2, the box of length 4 reaches from its node to -8 in x; the turn by 45 degrees
    // then runs it down towards (-5.7, -5.7). The ray at (5, 5) would hit only if the mirroring
    // were lost.
    box.GetNode().SetLocalScale({-2, 1, 3});
    box.GetNode().SetLocalEulerAngles({0, 0, 45});

    const auto hit = box.Raycast({{-5, -5, 0}}, 100);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->distance, 10, 1e-4f);
    EXPECT_FALSE(box.Raycast({{-5, -1, 0}}, 100));
    EXPECT_FALSE(box.Raycast({{5, 5, 0}}, 100));
}

TEST_F(PhysicsTest, BodyFallsThroughATriggerAndRestsOnTheFloor) {
    Place("zone", {0, 3, 0}).isTrigger = true;
    // In the crate's path, yet it must leave no notice, as 2D and 3D boxes do not meet.
    Place<BoxCollider2D>("flat", {0, 2, 0});
    Node& floor = Place("floor", {}).GetNode();
    Node& crate = Place("crate", {0, 5, 0}).GetNode();
    crate.Add<Rigidbody>();
    const auto& heard = crate.Add<Recorder<BoxCollider>>();

    Run(2);
    EXPECT_THAT(heard.notices, ElementsAre("enter zone", "exit zone", "hit floor"));
    EXPECT_GT(heard.stays, 40);
    // Floor and crate are each 1 high, so their centres rest 0.5 + 0.5 apart.
    EXPECT_NEAR(crate.Position().y, 1, 1e-3f);

    // Switching off the floor has to end the contact just as moving away would.
    floor.SetActive(false);
    Run(0.1f);
    EXPECT_EQ(heard.notices.back(), "parted");
}

TEST_F(PhysicsTest, FlatBoxesTouchAtAnyDepthWhileTheSimulationRuns) {
    auto& zone = Place<BoxCollider2D>("zone", {});
    zone.isTrigger = true;
    const auto& heard = zone.GetNode().Add<Recorder<BoxCollider2D>>();
    auto& body = Place<BoxCollider2D>("visitor", {5, 0, 0}).GetNode().Add<Rigidbody>();
    body.isKinematic = true;
    // The target matches the zone in x and y but lies 40 away in z, which 2D contacts ignore. The
    // move is requested before the simulation is switched off and has to wait until it runs again.
    body.MovePosition({0, 0, 40});

    Physics::SetSimulating(false);
    Run(0.1f);
    EXPECT_TRUE(heard.notices.empty());
    Physics::SetSimulating(true);
    Run(0.1f);
    EXPECT_THAT(heard.notices, ElementsAre("enter visitor"));
}
