/*
 * Checks helpers for nodes, lists, random picks and enumerations, mostly at their edges: destroyed
 * objects, empty lists, the highest bit, values without a name. Random helpers are run many times,
 * so that either the set of results or their share of the picks can be judged.
 */
#include "framework/extensions/array_extensions.h"
#include "framework/extensions/enum_extensions.h"
#include "framework/extensions/random_extensions.h"
#include "framework/extensions/utility_extensions.h"
#include "support/engine_test.h"

// Both is Cheese and Ham together, 1 + 2 = 3, so a value can split into named combinations or into
// single bits.
NAMED_ENUM(Topping, Plain = 0, Cheese = 1, Ham = 2, Both = 3, Olives = 4);

namespace {

using ExtensionsTest = EngineTest;
using testing::ElementsAre;
using testing::IsEmpty;

struct Receiver : Component, IChildrenDestroyedReceiver {
    void OnChildrenDestroyed() override { ++heard; }
    int heard = 0;
};

TEST_F(ExtensionsTest, ShowAndHideSkipWhatIsMissing) {
    Node& parent = Node::Create("Parent");
    const Ref<Receiver> child = parent.AddChild("Child").Add<Receiver>();
    UtilityExtensions::Hide(parent);
    // Hiding the parent leaves the child's own flag on, so the child is visible locally but not in
    // the scene.
    EXPECT_TRUE(UtilityExtensions::IsVisibleLocal(child));
    EXPECT_FALSE(UtilityExtensions::IsVisible(child));

    parent.DestroyImmediate();
    // The Ref now points to a destroyed object, which counts as hidden and cannot be shown.
    EXPECT_NO_THROW(UtilityExtensions::Show(child));
    EXPECT_FALSE(UtilityExtensions::IsVisibleLocal(child));
}

TEST_F(ExtensionsTest, DestroyedChildrenVanishAtOnceAndAncestorsHearOfIt) {
    auto& top = Node::Create("Top").Add<Receiver>();
    Node& list = top.GetNode().AddChild("List");
    const Ref<Node> row = list.AddChild("Row");
    list.AddChild("Other");

    UtilityExtensions::DestroyChildren(list);
    // Destruction itself waits for the end of the frame, so the rows are deactivated to vanish at
    // once. The ancestor hears of it once, not once per child.
    EXPECT_FALSE(row->IsActiveSelf());
    EXPECT_EQ(top.heard, 1);
    Step();
    EXPECT_EQ(list.ChildCount(), 0);
}

TEST_F(ExtensionsTest, LookingTurnsTheRightAxisToTheTarget) {
    Node& viewer = Node::Create("Viewer");
    viewer.SetPosition({1, 1, 1});
    // Works in the x-y plane and turns the up axis: the target lies 4 to the right, and its
    // distance in z is ignored.
    UtilityExtensions::LookAt2D(viewer, {5, 1, 9});
    EXPECT_NEAR((viewer.Rotation() * Vector3(0, 1, 0)).x, 1, 1e-5f);
    // Turns the forward axis about the vertical: the target lies 6 to the left, and its height is
    // ignored.
    UtilityExtensions::LookAtHorizontal(viewer, {-5, 9, 1});
    EXPECT_NEAR((viewer.Rotation() * Vector3(0, 0, 1)).x, -1, 1e-5f);
}

TEST_F(ExtensionsTest, TheLastLayerCanBeInAMask) {
    EXPECT_TRUE(UtilityExtensions::IsInLayerMask(1u << 31, 31));
    EXPECT_FALSE(UtilityExtensions::IsInLayerMask(1u << 31, 30));
}

TEST_F(ExtensionsTest, ListsSortInPartResizeAndCloseTheirGaps) {
    std::vector<int> list{9, 8, 1, 3, 2, 7};
    // The range starts at index 2 and ends before 5, so 1, 3, 2 become 3, 2, 1 and the 7 stays
    // last.
    ArrayExtensions::SortTM(list, LambdaComparer<int>::FromReversed(std::identity()), 2, 5);
    EXPECT_THAT(list, ElementsAre(9, 8, 3, 2, 1, 7));

    std::vector<int> removed;
    ArrayExtensions::ResizeArrayTo(list, 4, {}, [&](int value) { removed.push_back(value); });
    // Elements are taken off the end one at a time, so the 7 is reported before the 1.
    EXPECT_THAT(removed, ElementsAre(7, 1));
    ArrayExtensions::ResizeArrayTo(list, 5, [] { return 6; });
    list[1] = 0;
    // The list is 9, 0, 3, 2, 6 here. Zeros move to the back, the others keep their order, and the
    // result is how many those are.
    EXPECT_EQ(ArrayExtensions::FrontSort(list), 4);
    EXPECT_THAT(list, ElementsAre(9, 3, 2, 6, 0));
}

TEST_F(ExtensionsTest, ThreeShuffledElementsOnlyRotateAndTwoMayStay) {
    std::set<std::string> orders;
    for (int i = 0; i < 200; ++i) {
        for (std::string text : {"abc", "xy"}) {
            RandomExtensions::Shuffle(text);
            orders.insert(text);
        }
    }
    // Of the six orders of three letters, only the three rotations occur, the unchanged one
    // included. The set drops repeats and sorts, so the comparison does not depend on chance
    // order.
    EXPECT_THAT(orders, ElementsAre("abc", "bca", "cab", "xy", "yx"));
}

TEST_F(ExtensionsTest, PicksFollowTheirOdds) {
    WeightedRandom weighted({1, 0, 3});
    std::array<int, 3> weightedPicks{};
    std::array<int, 3> evenPicks{};
    for (int i = 0; i < 3000; ++i) {
        ++weightedPicks.at(weighted.Next());
        ++evenPicks.at(RandomExtensions::GetRandom2(std::array{0, 1, 2}));
    }
    // The weights add up to 4, so index 0 gets 3000 * 1/4 = 750 picks. The margin of 100 is about
    // four standard deviations, wide enough for chance.
    EXPECT_NEAR(weightedPicks[0], 750, 100);
    EXPECT_EQ(weightedPicks[1], 0);
    for (int picks : evenPicks) EXPECT_NEAR(picks, 1000, 100);

    const std::vector<int> none;
    // With no weight at all there is nothing to pick, and -1 says so.
    EXPECT_EQ(WeightedRandom({0, 0}).Next(), -1);
    EXPECT_THROW(RandomExtensions::GetRandom(none), std::out_of_range);
    EXPECT_EQ(RandomExtensions::GetRandomOrDefault(none), 0);
}

TEST_F(ExtensionsTest, EnumerationsReadOnlyExactNamesAndSplitIntoFlags) {
    using namespace EnumExtensions;
    using enum Topping;
    EXPECT_EQ(ToEnum("Ham", Plain), Ham);
    for (const char* text : {"ham", "2", ""}) EXPECT_EQ(ToEnum(text, Olives), Olives);

    // 7 has the bits 1, 2 and 4. Here the combination Both stands for 1 and 2, while
    // GetIndividualFlags names the single bits.
    EXPECT_THAT(GetFlags(Topping{7}), ElementsAre(Both, Olives));
    EXPECT_THAT(GetIndividualFlags(Topping{7}), ElementsAre(Cheese, Ham, Olives));
    EXPECT_THAT(GetFlags(Plain), ElementsAre(Plain));
    // 9 contains the bit 8, which has no name. A value that cannot be covered completely gives no
    // flags, not even Cheese.
    EXPECT_THAT(GetFlags(Topping{9}), IsEmpty());
}

} // namespace
