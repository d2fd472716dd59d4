#include "framework/triggers/contact_events.h"
#include "framework/triggers/visibility.h"
#include "support/engine_test.h"

using Triggers = EngineTest;

TEST_F(Triggers, ZoneCountsAColliderOnceAndForgetsADestroyedOne) {
    auto& zone = Node::Create("Zone").Add<TriggerZone>();
    auto& visitor = Node::Create("Visitor").Add<BoxCollider>();
    std::string heard;
    zone.onEnter.AddListener([&] { heard += '+'; });
    zone.onExit.AddListener([&] { heard += '-'; });

    zone.OnTriggerExit(visitor);
    zone.OnTriggerEnter(visitor);
    zone.OnTriggerEnter(visitor);
    EXPECT_EQ(heard, "-+");
    EXPECT_FALSE(zone.IsEmpty());
    visitor.GetNode().DestroyImmediate();
    EXPECT_TRUE(zone.IsEmpty());
}

TEST_F(Triggers, HideMeHidesWhenCreatedButNotForADeactivationThatIsUndone) {
    Node& node = Node::Create("Hint");
    node.Add<HideMe>();
    EXPECT_FALSE(node.IsActiveSelf());

    for (const bool active : {true, false, true}) node.SetActive(active);
    Step();
    EXPECT_TRUE(node.IsActiveSelf());
}
