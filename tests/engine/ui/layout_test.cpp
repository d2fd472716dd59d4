/*
 * Builds small trees of rectangles and checks where they end up on the screen. Places and anchors
 * resolve straight away, while layout groups and fitters do their work in a Step or when
 * ForceRebuild is called. Boxes are compared as left, bottom, width and height, with y growing
 * upwards. The later tests nest groups and fitters, where a child's size has to travel up to its
 * ancestors, and count rebuilds to show that a settled tree stays idle.
 */
#include "engine/scene/scenes.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/safe_area.h"
#include "engine/ui/size_fitter.h"
#include "engine/ui/ui_query.h"
#include "support/ui_test.h"

namespace {

using LayoutTest = UiTest;
using UiQuery::ScreenRect;

// Covers a fixed area, like a text that wraps.
class Paragraph : public Component, public LayoutSource {
public:
    // The height depends on the width, 40 at 200 units and 80 at 100, so it comes out right only
    // once the width is settled, and the width must not be zero.
    LayoutSize Measure(Axis axis) override {
        return {.preferred = axis == AxisX ? 1000 : 8000 / RectOf(*this).Width()};
    }
};

Node& AddItem(Node& group, Vector2 size) {
    return AddRect(group, "Item", Place::Center(size));
}

TEST_F(LayoutTest, PlacesResolveAgainstTheParentWhateverItsPivot) {
    // The panel spans x from 100 to 500 and y from 200 to 500. The corner pivot must not shift
    // what is placed inside it.
    Node& panel = AddRect(root, "Panel", Box({100, 200}, {400, 300}).WithPivot(Anchor::topRight));
    const auto placed = [&](const Place& place) { return ScreenRect(AddRect(panel, "Child", place)); };
    const Margins margins{.left = 1, .top = 2, .right = 3, .bottom = 4};

    // Left and bottom margins move the corner to 101, 204. The size loses both margins of each
    // axis: 400 - 1 - 3 and 300 - 2 - 4.
    EXPECT_THAT(placed(Place::Fill(margins)), IsBox(101, 204, 396, 294));
    EXPECT_THAT(placed(Place::Top(50, margins)), IsBox(101, 448, 396, 50));
    EXPECT_THAT(placed(Place::Bottom(50, margins)), IsBox(101, 204, 396, 50));
    EXPECT_THAT(placed(Place::Left(50, margins)), IsBox(101, 204, 50, 294));
    EXPECT_THAT(placed(Place::Right(50, margins)), IsBox(447, 204, 50, 294));
    // At puts the child's own matching corner on the point: the top right corner goes to 490, 480.
    EXPECT_THAT(placed(Place::At(Anchor::topRight, {-10, -20}, {40, 60})), IsBox(450, 420, 40, 60));
    // Around centres the child on the point, here 100, 360.
    EXPECT_THAT(placed(Place::Around(Anchor::left, {0, 10}, {40, 60})), IsBox(80, 330, 40, 60));
    EXPECT_THAT(placed(Place::Span({0.5f, 0}, {1, 0.5f})), IsBox(300, 200, 200, 150));
}

TEST_F(LayoutTest, ANodeMovedDirectlyOrToAnotherParentStaysAnchored) {
    Node& panel = AddRect(root, "Panel", Box({0, 0}, {400, 400}));
    Node& badge = AddRect(panel, "Badge", Place::At(Anchor::topRight, {}, {10, 10}));
    // Moving the node directly rewrites its anchored position: 380 is 20 short of the right edge
    // at 400. When the panel widens to 600, that edge of the badge follows to 580.
    badge.SetLocalPosition({380, 400, 0});
    EXPECT_EQ(RectOf(badge).AnchoredPosition(), Vector2(-20, 0));
    RectOf(panel).SetWidth(600);
    EXPECT_THAT(ScreenRect(badge), IsBox(570, 390, 10, 10));

    badge.SetParent(&root, Keep::WorldPlacement);
    EXPECT_THAT(ScreenRect(badge), IsBox(570, 390, 10, 10));

    // Without Keep::WorldPlacement the anchored position is what survives a change of parent, even
    // while the node is inactive, so the badge lands in the panel's corner.
    RectOf(badge).SetAnchoredPosition({});
    badge.SetActive(false);
    badge.SetParent(&panel);
    badge.SetActive(true);
    EXPECT_THAT(ScreenRect(badge), IsBox(590, 390, 10, 10));
}

TEST_F(LayoutTest, TheCanvasFollowsTheScreenAndTheSafeAreaItsInsets) {
    Scenes::Register("Empty", [] {});
    root.KeepAcrossScenes();
    Node& safe = AddRect<SafeArea>(root, "Safe").GetNode();
    Scenes::Load("Empty");

    // This screen is wider in proportion than 1080 by 1920, so the height stays 1920 and the width
    // grows to 1920 * 768 / 1024 = 1440.
    platform.Screen().size = {768, 1024};
    Step();
    EXPECT_THAT(RectOf(root).LocalRect(), IsBox(-720, -960, 1440, 1920));
    EXPECT_THAT(ScreenRect(safe), IsBox(0, 0, 768, 1024));

    // A taller screen keeps the width of 1080 instead and grows to 2520 units. The insets are in
    // pixels: 1260 - 60 - 20 = 1180.
    platform.Screen().size = {540, 1260};
    platform.Screen().topInset = 60;
    platform.Screen().bottomInset = 20;
    Step();
    EXPECT_THAT(RectOf(root).LocalRect(), IsBox(-540, -1260, 1080, 2520));
    EXPECT_THAT(ScreenRect(safe), IsBox(0, 20, 540, 1180));
}

TEST_F(LayoutTest, ARowSkipsHiddenAndIgnoredChildrenAndFollowsTheirChanges) {
    auto& row = AddRect<HorizontalLayout>(root, "Row", Box({0, 0}, {400, 100}), 10, Anchor::bottomRight);
    row.padding = {.right = 20, .bottom = 5};
    Node& first = AddItem(row.GetNode(), {50, 40});
    Node& second = AddItem(row.GetNode(), {70, 60});
    Node& backing = AddRect<LayoutElement>(row.GetNode(), "Backing").SetIgnored(true).GetNode();
    Step();
    // Laid from the right: 400 less the padding of 20 leaves 380, the second item takes 70, the
    // gap 10 and the first 50.
    EXPECT_THAT(ScreenRect(first), IsBox(250, 5, 50, 40));
    EXPECT_THAT(ScreenRect(second), IsBox(310, 5, 70, 60));
    EXPECT_THAT(ScreenRect(backing), IsBox(0, 0, 400, 100));

    RectOf(second).SetWidth(100);
    Step();
    EXPECT_THAT(ScreenRect(first), IsBox(220, 5, 50, 40));
    // The gap vanishes with the hidden item, so the first one ends at 380.
    second.SetActive(false);
    Step();
    EXPECT_THAT(ScreenRect(first), IsBox(330, 5, 50, 40));
}

TEST_F(LayoutTest, ARowSqueezesTowardsTheMinimumAndSharesOutWhatIsLeft) {
    auto& row = AddRect<HorizontalLayout>(root, "Row");
    row.sizing = {ChildSize::Preferred, ChildSize::Expand};
    auto& a = AddRect<LayoutElement>(row.GetNode(), "A").SetMin({50, 0}).SetPreferred({150, 0}).SetFlexible({1, 0});
    auto& b = AddRect<LayoutElement>(row.GetNode(), "B").SetMin({50, 0}).SetFlexible({3, 0});

    // At 100 both have their minimum. At 150 the spare 50 goes to A, which is still short of its
    // preferred width. At 600 the 400 beyond 150 + 50 are split one to three.
    for (const auto [room, widthA, widthB] : {std::array{100, 50, 50}, {150, 100, 50}, {600, 250, 350}}) {
        RectOf(row).SetPlace(Box({0, 0}, {room, 80}));
        Layout::ForceRebuild(row.GetNode());
        EXPECT_THAT(ScreenRect(a.GetNode()), IsBox(0, 0, widthA, 80));
        EXPECT_THAT(ScreenRect(b.GetNode()), IsBox(widthA, 0, widthB, 80));
    }
}

TEST_F(LayoutTest, AGridWrapsToItsWidthAndCanCentreItsLastRow) {
    auto& grid = AddRect<GridLayout>(root, "Grid", Box({0, 0}, {340, 0}), Vector2(100, 50), Vector2(10));
    grid.GetNode().Add<SizeFitter>(Fit::None, Fit::Preferred);
    for (int i = 0; i < 4; ++i) AddItem(grid.GetNode(), {});
    Step();
    // Three columns with their gaps take 320 of 340 units, which leaves 10 on each side. The
    // fitter makes room for two rows, so the first starts at y = 60.
    EXPECT_THAT(ScreenRect(grid.GetNode().Child(2)), IsBox(230, 60, 100, 50));
    EXPECT_THAT(ScreenRect(grid.GetNode().Child(3)), IsBox(10, 0, 100, 50));

    grid.alignsLastRow = true;
    Layout::ForceRebuild(grid.GetNode());
    // A lone cell is centred at (340 - 100) / 2.
    EXPECT_THAT(ScreenRect(grid.GetNode().Child(3)), IsBox(120, 0, 100, 50));
}

TEST_F(LayoutTest, AChangeInsideARowReachesTheColumnThroughAFitterOrItsSizing) {
    for (const bool fitted : {true, false}) {
        auto& column = AddRect<VerticalLayout>(root, "Column", Box({0, 0}, {200, 200}), 0, Anchor::bottomLeft);
        Node& above = AddItem(column.GetNode(), {10, 10});
        Node& row = AddRect<HorizontalLayout>(column.GetNode(), "Row", {}).GetNode();
        Node& item = AddItem(row, {20, 20});
        // Either the row sizes itself or the column asks for its preferred height. In both cases
        // the grown item must lift the one above it to y = 50.
        if (fitted) row.Add<SizeFitter>(Fit::None, Fit::Preferred);
        if (!fitted) column.sizing[AxisY] = ChildSize::Preferred;
        Step();
        RectOf(item).SetHeight(50);
        Step();
        EXPECT_NEAR(ScreenRect(above).min.y, 50, 0.05f) << fitted;
    }
}

TEST_F(LayoutTest, NestedLayoutsSettleInOneFrameAndThenCostNothing) {
    Node* paragraph = nullptr;
    Node* insetItem = nullptr;
    Node& column = Instantiate(
        [&](Node& node) {
            RectOf(node).SetPlace(Box({0, 0}, {200, 0}));
            node.Add<VerticalLayout>(10).sizing = {ChildSize::Expand, ChildSize::Own};
            node.Add<SizeFitter>(Fit::None, Fit::Preferred);
            paragraph = &AddRect<Paragraph>(node, "Paragraph").GetNode();
            paragraph->Add<SizeFitter>(Fit::None, Fit::Preferred);
            Node& inset = AddRect<HorizontalLayout>(AddItem(node, {0, 30}), "Inset").GetNode();
            insetItem = &AddItem(inset, {20, 20});
        },
        &root);
    Step();
    // The paragraph stands on the item of 30 and the gap of 10, and its own height follows from
    // the width the column gave it.
    EXPECT_THAT(ScreenRect(*paragraph), IsBox(0, 40, 200, 40));

    column.SetActive(false);
    // Changed while inactive, so the new width has to be picked up on activation.
    RectOf(column).SetWidth(100);
    Step();
    column.SetActive(true);
    Step();
    EXPECT_THAT(ScreenRect(*paragraph), IsBox(0, 40, 100, 80));
    EXPECT_THAT(ScreenRect(*insetItem), IsBox(40, 5, 20, 20));

    const auto settled = Layout::RebuildCount();
    // Moving the column, setting the width it already has and scaling an item leave the layout's
    // inputs unchanged, so no rebuild may follow.
    RectOf(column).SetAnchoredPosition({30, 30});
    RectOf(column).SetWidth(100);
    insetItem->SetLocalScale(2);
    Step(3);
    EXPECT_EQ(Layout::RebuildCount(), settled);
}

} // namespace
