/*
 * Follows the game from its boot scene through delayed, direct and background loads, and checks
 * the purge that frees memory. The fixture registers three scenes as functions that build their
 * nodes, so nothing is read from scene files. Components that have to be questioned after a change
 * of scene sit on a node kept across scenes. Most waits are checked just before and just after
 * their limit.
 */
#include "engine/render/gles/gles_backend.h"
#include "engine/render/graphics.h"
#include "engine/render/test_art.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "framework/scene_flow/goto_scene.h"
#include "framework/scene_flow/lazy_unloader.h"
#include "framework/scene_flow/load_next_scene_after.h"
#include "framework/scene_flow/splash_screen_fade.h"
#include "platform/desktop/desktop_window.h"
#include "support/engine_test.h"

namespace {

class SceneFlowTest : public EngineTest {
protected:
    SceneFlowTest() {
        Scenes::Register("Boot", [this] {
            next = Node::Create("Boot").Add<LoadNextSceneAfter>();
            auto& splash = Node::Create("Splash").Add<SplashScreenFade>();
            splash.logo = splash.GetNode().Add<Image>();
            splash.splashSegments = {splash.GetNode().AddChild("Backdrop").Add<Image>(Sprite(), Color::Magenta())};
        });
        Scenes::Register("Loading", [] {});
        Scenes::Register("MainGame", [] {});
    }

    template <class T>
    static T& AddSurvivor() {
        // Without KeepAcrossScenes the node would go with the scene being left, and the returned
        // reference would dangle.
        Node& node = Node::Create("Survivor");
        node.KeepAcrossScenes();
        return node.Add<T>();
    }

    Ref<LoadNextSceneAfter> next;
};

TEST_F(SceneFlowTest, BootMovesOnAfterItsDelayAndTheSplashStaysUntilItIsFaded) {
    // No splash exists yet, so this call must do nothing, and above all not start a fade later.
    SplashScreenFade::FadeOutScreen();
    Scenes::Load("Boot");
    const Ref splash = SplashScreenFade::Instance();
    Run(2.9f);
    // At 2.9 s the load is nearly due. A second at time scale 0 must not bring it closer, while
    // 0.3 s at normal speed completes it.
    Time::SetScale(0);
    Run(1);
    EXPECT_EQ(Scenes::ActiveName(), "Boot");
    Time::SetScale(1);
    Run(0.3f);
    EXPECT_EQ(Scenes::ActiveName(), "MainGame");
    // The splash has outlived its scene and stays opaque until a fade is asked for.
    EXPECT_EQ(splash->logo->GetColor().a, 1);

    SplashScreenFade::FadeOutScreen();
    Run(0.5f);
    const Color halfway = splash->splashSegments[0]->GetColor();
    EXPECT_NEAR(halfway.a, 0.5f, 0.03f);
    EXPECT_EQ(halfway.WithAlpha(1), Color::Magenta());
    Run(0.6f);
    EXPECT_FALSE(splash || SplashScreenFade::HasInstance());
}

TEST_F(SceneFlowTest, ADirectLoadWithoutDelayNeedsNoFrame) {
    Scenes::Load("Boot");
    next->delay = 0;
    // Without a name the next registered scene is taken, Loading instead of MainGame, and without
    // async it is active when GoNow returns.
    next->async = next->useName = false;
    next->GoNow();
    EXPECT_EQ(Scenes::ActiveName(), "Loading");
}

TEST_F(SceneFlowTest, OneLoadRunsAtATimeAndABadNameLeavesNoneRunning) {
    auto& go = AddSurvivor<GotoScene>();
    // The failed request must clear the loading state, or the valid one below would be turned away
    // as a second load.
    EXPECT_ANY_THROW(go.GotoAsync("Nowhere"));
    std::vector<float> progress;
    go.GotoAsync("Loading", [&](float value) { progress.push_back(value); });
    // Ignored, because the first load is still under way; the final scene proves it.
    go.GotoAsync("MainGame");
    for (int frame = 0; frame < 10; ++frame) {
        // Exactly one of the two holds before each step: still loading, or already arrived.
        EXPECT_NE(go.IsLoading(), Scenes::ActiveName() == "Loading");
        Step();
    }
    EXPECT_EQ(Scenes::ActiveName(), "Loading");
    EXPECT_THAT(progress, testing::AllOf(testing::Not(testing::IsEmpty()), testing::Each(testing::Lt(1))));
}

TEST_F(SceneFlowTest, LowMemoryIsIgnoredJustAfterALoadOrAPurge) {
    auto& unloader = AddSurvivor<LazyUnloader>();
    const auto purgesAfter = [&](float seconds) {
        Run(seconds);
        App().onLowMemory.Invoke();
        return unloader.IsPurging();
    };
    // Time passes before the load so that the wait is shown to count from the load and not from
    // the unloader's creation.
    Run(10);
    Scenes::Load("MainGame");
    EXPECT_FALSE(purgesAfter(4.9f));
    // 5.1 s after the load, so the wait is over. The refused request at 4.9 s did not restart it,
    // but this purge does.
    EXPECT_TRUE(purgesAfter(0.2f));
    EXPECT_FALSE(purgesAfter(4.9f));
    EXPECT_TRUE(purgesAfter(0.2f));
}

TEST_F(SceneFlowTest, APurgeFreesTheTextures) {
    // As a local, the window would be destroyed before the fixture's app, whose graphics backend
    // still depends on it; hence the reset at the end.
    const DesktopWindow window({.size = PixelSize{120, 120}, .offscreen = true});
    auto& graphics = App().Local<Graphics>();
    graphics.Attach(MakeGlesBackend(), Graphics::ScreenDrawing::OnCapture);
    Node& canvas = Node::Create("Canvas");
    canvas.Add<Canvas>();
    AddImage(canvas, "Flag", Place::Fill(), TestArt().FindSprite("flag"));
    Step();
    // Drawing happens on capture, so this brings the flag's texture into memory before it is
    // measured.
    graphics.Capture();
    const std::size_t before = graphics.Backend()->TextureBytes();
    AddSurvivor<LazyUnloader>().StartPurging();
    EXPECT_LT(graphics.Backend()->TextureBytes(), before);
    app.reset(); // ahead of the window
}

} // namespace
