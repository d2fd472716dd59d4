/*
 * Checks how screen size, top inset and dots per inch turn into an aspect class, anchors, rect
 * sizes, a font size and the pointer system's drag threshold. Tests write to the simulated
 * platform's screen, let the helper act through a call or some frames, and read the result from
 * the object it changes.
 */
#include "engine/text/text.h"
#include "engine/ui/pointer_system.h"
#include "framework/ui/aspect_ratio_trigger.h"
#include "framework/ui/dpi_drag_threshold.h"
#include "framework/ui/scale_to_resolution.h"
#include "framework/ui/size_copy_on_change.h"
#include "support/ui_test.h"

namespace {

using ScreenHelpersTest = UiTest;
using enum ScreenInfo::AspectRatioType;

TEST_F(ScreenHelpersTest, AScreenGetsTheNearestPortraitClass) {
    // The last size is wider than high and still gets a portrait class: its ratio of 1.33 lies
    // nearest to 4x5, which is 0.8.
    const std::pair<PixelSize, ScreenInfo::AspectRatioType> cases[] = {
        {{1080, 1920}, Port_9x16}, {{1080, 2340}, Port_9x19_5}, {{1440, 2960}, Port_9x18_5}, {{1080, 2280}, Port_9x19},
        {{640, 960}, Port_2x3},    {{1536, 2048}, Port_3x4},    {{2048, 1536}, Port_4x5},
    };
    for (const auto& [size, expected] : cases) {
        platform.Screen().size = size;
        EXPECT_EQ(ScreenInfo::AspectRatio(), expected) << size.width << " by " << size.height;
    }
}

TEST_F(ScreenHelpersTest, ATriggerAppliesTheSafeAreaAndTheFirstAdjustmentForTheScreen) {
    using Fix = AspectRatioFixType;
    platform.Screen().topInset = 480;
    auto& trigger = Instantiate<AspectRatioTrigger>(
        [](Node& node) {
            auto& added = node.Add<AspectRatioTrigger>();
            added.target = RectOf(node);
            added.applySafeArea = true;
            added.adjustments = {
                {Port_3x4, {{.type = Fix::SnapShot, .deltaSize = {1, 2}, .position = {3, 4, 5}, .scale = Vector3(2)}}},
                {Port_9x16, {{.type = Fix::Width, .height = 9, .width = 7}}},
                {Port_9x16, {{.type = Fix::Height, .height = 9}}}};
        },
        &root);
    const RectTransform& rect = *trigger.target;
    EXPECT_EQ(trigger.originalAnchorMax, Anchor::center);
    // The inset takes a quarter off the top, so the upper anchor ends at 0.75, while
    // originalAnchorMax keeps the centred one from before.
    EXPECT_EQ(rect.AnchorMax(), Vector2(1, 0.75f));
    // Two adjustments name this class and the first wins: the width becomes 7 and the height stays
    // 100 instead of turning 9.
    EXPECT_EQ(rect.SizeDelta(), Vector2(7, 100));

    platform.Screen().size = {768, 1024};
    trigger.Apply();
    AspectRatioTrigger::Tweak seen;
    seen.MakeSnapShot(rect);
    EXPECT_EQ(std::tuple(seen.deltaSize, seen.position, seen.scale),
              std::tuple(Vector2(1, 2), Vector3(3, 4, 5), Vector3(2)));
}

TEST_F(ScreenHelpersTest, ASizeIsCopiedOnTheTwoFramesAfterAChangeAndNoMore) {
    auto& copier = AddRect<SizeCopyOnChange>(root, "Source", Place::Center({10, 10}));
    copier.copyTo = RectOf(AddRect(root, "Copy", Place::Center({1, 1})));
    copier.add = {5, 1};
    RectOf(copier).SetWidth(20);
    Step(5);
    // With no copy flag set, the change of width has no effect on the target.
    EXPECT_EQ(copier.copyTo->SizeDelta(), Vector2(1, 1));

    copier.copyWidth = true;
    RectOf(copier).SetWidth(30);
    Step(10);
    // The width is set to 30 + 5 on both copying frames. The height is not copied but still gets
    // its 1 added each time, so 1 + 1 + 1 = 3 counts the frames.
    EXPECT_EQ(copier.copyTo->SizeDelta(), Vector2(35, 3));
}

TEST_F(ScreenHelpersTest, TheDragThresholdAndAFontSizeFollowTheScreen) {
    platform.Screen().dotsPerInch = 480;
    auto& threshold = root.Add<DPIDragThreshold>();
    auto& scaler = root.Add<ScaleToResolution>();
    scaler.text = AddText(root, "Text", {}, "", {});
    scaler.fontSizes = {10, 50};
    scaler.screenWidth = {0, 540};
    scaler.screenHeight = {1920, 4000};
    scaler.useWidth = 0.25f;
    Step();
    // Width counts as fully large and height as fully small, so the blend is 0.25 * 50 + 0.75 * 10
    // = 20.
    EXPECT_EQ(scaler.text->FontSize(), 20);
    EXPECT_EQ(PointerSystem::Get().dragThreshold, 15);

    platform.Screen().dotsPerInch = 100;
    threshold.UpdateNow();
    // In proportion to 15 at 480, 100 dots per inch would give about 3; the threshold stops at 5.
    EXPECT_EQ(PointerSystem::Get().dragThreshold, 5);
}

} // namespace
