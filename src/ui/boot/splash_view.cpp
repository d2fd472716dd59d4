/*
 * Builds the splash from a picture scaled to cover the canvas and a bobbing logo.
 */
#include "ui/boot/splash_view.h"

#include "framework/scene_flow/splash_screen_fade.h"
#include "ui/kit/kit.h"

namespace {

// Keeps a picture just large enough to cover its parent, undistorted.
class CoverParent : public Component {
    // Scales at once, without waiting for the next update.
    void OnEnabled() override { OnUpdate(); }

    void OnUpdate() override {
        // The larger ratio leaves no gap and lets the other side overhang: in a parent of 1620 by
        // 2520, a picture of 1080 by 2520 gives 1.5 and 1, so 1.5.
        const Vector2 ratio = RectOf(*GetNode().Parent()).Size() / RectOf(GetNode()).Size();
        GetNode().SetLocalScale(std::max(ratio.x, ratio.y));
    }
};

} // namespace

void BuildSplash(Node& canvas) {
    auto& splash = canvas.Add<SplashScreenFade>();
    splash.fadeLength = 0.3f;

    Image& picture = Kit::Shape(canvas, "Picture", Place::Center({1080, 2520}), Sprite("brand/splash"));
    picture.GetNode().Add<CoverParent>();
    splash.splashSegments = {picture};

    splash.logo = Kit::Icon(canvas, "Logo", Place::Around({0.5f, 0.79f}, {}, {960, 536}), Sprite("brand/logo"));
    splash.logo->GetNode().Add<Animator>(UiMotion::Bob());
}
