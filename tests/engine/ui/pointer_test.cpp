/*
 * Presses, drags and lifts a scripted pointer over buttons, toggles, masks and several canvases,
 * and asks which node lies under a point. The fixture holds a page with one button and counts its
 * clicks. Gestures go through the whole pointer system, while NodeAt queries the hit test alone,
 * so a test can tell a control that is found but disabled from one that is passed over. Points are
 * measured from the lower left corner.
 */
#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/mask.h"
#include "engine/ui/pointer_system.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_query.h"
#include "support/ui_test.h"

namespace {

using testing::ElementsAre;
using UiQuery::NodeAt;

class PointerTest : public UiTest {
protected:
    PointerTest() {
        button.onClick.AddListener([this] { ++clicks; });
    }

    static constexpr Vector2 onButton{150, 150};
    static constexpr Vector2 offButton{500, 500};

    // The button is built inside the page, so the page has to be declared first.
    Node& page = AddRect(root, "Page");
    Button& button = AddRect<Button>(page, "Button", Box({100, 100}, {100, 100}));
    int clicks = 0;
};

TEST_F(PointerTest, AClickNeedsAPressAndALiftOnTheSameButton) {
    // The icon covers 120 to 180 on both axes, so a press at 150, 150 meets it first and has to be
    // handed up to the button.
    AddImage(button.GetNode(), "Icon", Place::Fill(20));
    std::vector<ControlState> states;
    button.onStateChanged.AddListener([&](ControlState state, bool) { states.push_back(state); });

    // Three gestures that must not click: lifted outside, pressed outside, and cancelled.
    Pull(onButton, offButton, 1);
    Pointer(Action::Up, offButton);
    Pull(offButton, onButton, 1);
    Pointer(Action::Up, onButton);
    Pointer(Action::Down, onButton);
    Pointer(Action::Cancel, onButton);
    EXPECT_EQ(clicks, 0);

    states.clear();
    Pull(onButton, offButton, 1);
    // Returning to 105, 105 reaches the button's rim beside the icon. The click counts by button,
    // not by the node that was pressed.
    Pointer(Action::Move, {105, 105});
    Pointer(Action::Up, {105, 105});
    EXPECT_EQ(clicks, 1);
    using enum ControlState;
    EXPECT_THAT(states, ElementsAre(Pressed, Normal, Pressed, Highlighted));
    // The listener refers to a local vector, which is gone before the fixture is torn down.
    button.onStateChanged.RemoveAllListeners();
}

TEST_F(PointerTest, EveryListenerHearsAClickWhateverAnEarlierOneDoes) {
    // Runs after the fixture's own listener and destroys the button that is announcing the click.
    // The third listener must still run, giving 1 + 10, and the exception ends up in the log.
    button.onClick.AddListener([this] {
        page.DestroyImmediate();
        throw std::runtime_error("broken listener");
    });
    button.onClick.AddListener([this] { clicks += 10; });
    Tap(onButton);
    EXPECT_EQ(clicks, 11);
    EXPECT_EQ(TakeLoggedErrors().size(), 1u);
}

TEST_F(PointerTest, APressStaysOverTheInterfaceEvenIfItsTargetThenGoes) {
    button.onStateChanged.AddListener([this](ControlState state, bool) {
        if (state == ControlState::Pressed) page.DestroyImmediate();
    });
    Pointer(Action::Down, onButton);
    // The target died during the press, yet the pointer belongs to the interface until it is
    // lifted.
    EXPECT_TRUE(PointerSystem::Get().IsPointerOverUi());
    Pointer(Action::Up, onButton);
    EXPECT_FALSE(PointerSystem::Get().IsPointerOverUi());
}

TEST_F(PointerTest, AGroupDisablesItsControlsOrLetsThePointerThrough) {
    Image& face = button.GetNode().Add<Image>();
    button.targetGraphic = face;
    CanvasGroup& group = page.Add<CanvasGroup>();
    group.SetInteractable(false);
    Tap(onButton);
    // Gives the tint time to fade to the disabled colour.
    Run(0.2f);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(face.tint, button.colors.disabled);
    // A disabled control still takes the pointer and so shields what is behind it.
    EXPECT_EQ(NodeAt(onButton), &button.GetNode());

    group.takesPointer = false;
    EXPECT_EQ(NodeAt(onButton), nullptr);
    group.takesPointer = true;
    group.alpha = 0;
    EXPECT_EQ(NodeAt(onButton), nullptr);
    // A disabled group no longer applies its zero alpha or its block on interaction.
    group.SetEnabled(false);
    Tap(onButton);
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerTest, HitsFollowTheDrawingOrderAcrossCanvases) {
    Image& cover = AddImage(root, "Cover", Place::Fill());
    EXPECT_EQ(NodeAt(onButton), &cover.GetNode());

    // A nested canvas without an order of its own stays at its place in the tree, under the cover.
    Canvas& nested = button.GetNode().Add<Canvas>();
    EXPECT_EQ(NodeAt(onButton), &cover.GetNode());
    nested.OverrideSorting(1);
    EXPECT_EQ(NodeAt(onButton), &button.GetNode());

    Canvas& later = Node::Create("Later").Add<Canvas>();
    Image& overlay = AddImage(later.GetNode(), "Overlay", Place::Fill());
    // Both canvases now have order 1, and the one created later wins.
    later.sortingOrder = 1;
    EXPECT_EQ(NodeAt(onButton), &overlay.GetNode());
    overlay.takesPointer = false;
    EXPECT_EQ(NodeAt(onButton), &button.GetNode());
    // Switching off the outer canvas takes the nested one with it, despite its own order.
    canvas.SetEnabled(false);
    EXPECT_EQ(NodeAt(onButton), nullptr);
}

TEST_F(PointerTest, MasksTurnsAndClearPixelsShapeWhatIsHit) {
    Mask& mask = page.Add<Mask>();
    // The page is cut off left of x = 140, so a point at 130 misses although the button begins at
    // 100.
    mask.margins.left = 140;
    EXPECT_EQ(NodeAt({130, 150}), nullptr);
    EXPECT_EQ(NodeAt({150, 150}), &button.GetNode());
    mask.inverted = true;
    EXPECT_EQ(NodeAt({130, 150}), &button.GetNode());

    Bitmap rightHalf({2, 1});
    // Skips the four bytes of the first pixel, leaving the left one clear and the right one
    // opaque.
    std::ranges::fill(rightHalf.bytes.begin() + 4, rightHalf.bytes.end(), 255);
    Image& image = AddImage(root, "Half", Place::Center({200, 20}), Sprite::FromTexture(Texture::Picture(rightHalf)));
    image.alphaHitThreshold = 0.1f;
    // Turned by 90 degrees, the opaque half points up from the centre at 540, 960. A point 80
    // units below meets the clear half, and one 80 units to the right misses the image, now 20
    // units wide.
    image.GetNode().SetLocalEulerAngles({0, 0, 90});
    EXPECT_EQ(NodeAt({540, 1040}), &image.GetNode());
    EXPECT_EQ(NodeAt({540, 880}), nullptr);
    EXPECT_EQ(NodeAt({620, 960}), nullptr);
    image.GetNode().SetLocalScale(0);
    EXPECT_EQ(NodeAt({540, 960}), nullptr);
}

TEST_F(PointerTest, AWorldCanvasIsHitThroughItsCameraAndOnlyOnRequest) {
    Camera& camera = Node::Create("Camera").Add<Camera>();
    camera.GetNode().SetPosition({0, 0, -45});
    Canvas& world = Node::Create("World").Add<Canvas>(Canvas::Space::World);
    world.GetNode().SetPosition({5, 8, 3});
    Node& board = AddImage(world.GetNode(), "Board", Place::Center({2, 2})).GetNode();
    // The board reaches from 4 to 6 in x and from 7 to 9 in y, so 5.9 is just inside and 6.1 just
    // outside.
    const Vector2 inside = camera.WorldToScreenPoint({5.9f, 8.9f, 3});

    EXPECT_EQ(NodeAt(inside), nullptr);
    world.takesPointer = true;
    EXPECT_EQ(NodeAt(inside), &board);
    EXPECT_EQ(NodeAt(camera.WorldToScreenPoint({6.1f, 8.9f, 3})), nullptr);

    world.sortingLayer = SortingLayers::ui;
    // Even in the interface's sorting layer, the world canvas lies behind one that covers the
    // screen.
    Image& cover = AddImage(root, "Cover", Place::Fill());
    EXPECT_EQ(NodeAt(inside), &cover.GetNode());
}

TEST_F(PointerTest, AToggleFlipsOnATapAndAnnouncesOnlyChanges) {
    Toggle& toggle = AddRect<Toggle>(page, "Toggle", Box({400, 400}, {200, 200}));
    toggle.checkMark = AddRect(toggle.GetNode(), "Mark");
    std::vector<bool> values;
    toggle.onValueChanged.AddListener([&](bool on) { values.push_back(on); });
    // The point 500, 500 is off the button but in the middle of the toggle. Setting the value it
    // already has announces nothing, and neither does a tap once it is disabled.
    Tap(offButton);
    toggle.SetIsOn(true);
    Tap(offButton);
    toggle.SetInteractable(false);
    Tap(offButton);
    EXPECT_THAT(values, ElementsAre(true, false));
    EXPECT_FALSE(toggle.checkMark->IsActiveSelf());
}

TEST_F(PointerTest, ControlsAreListedWithAPointThatReachesThem) {
    AddRect<Button>(page, "Off screen", Box({-300, 0}, {100, 100}));
    AddRect<Button>(page, "Hidden", Box({300, 0}, {100, 100})).GetNode().SetActive(false);
    // Covers the button up to x = 170, so the tap point must come from the strip between 170 and
    // 200.
    Image& cover = AddImage(root, "Cover", Box({0, 0}, {170, 500}));

    const std::vector<UiQuery::VisibleControl> controls = UiQuery::VisibleControls();
    ASSERT_EQ(controls.size(), 1u);
    EXPECT_THAT(controls[0].rect, IsBox(100, 100, 100, 100));
    Tap(controls[0].tapPoint.value());
    EXPECT_EQ(clicks, 1);

    // Now the whole button is covered, and no point can reach it.
    cover.GetRect().SetWidth(300);
    EXPECT_FALSE(UiQuery::FindTapPoint(button.GetNode()));
}

} // namespace
