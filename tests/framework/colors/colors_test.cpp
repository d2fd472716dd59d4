/*
 * Checks colour conversion and the components that change colours over time. The behaviours run
 * for half of their one second, where a blend must be near the middle, and then past the end,
 * where it must match exactly. A second theme is ownership: materials may be shared between
 * renderers, so a component has to change a copy of its own and leave the shared one as it was.
 */
#include "engine/render/sprite_renderer.h"
#include "framework/colors/animated_gradient.h"
#include "framework/colors/color_hex.h"
#include "framework/colors/color_hsv.h"
#include "framework/colors/color_setters.h"
#include "framework/colors/material_colors.h"
#include "framework/colors/palette_cycler.h"
#include "framework/colors/text_color_animation.h"
#include "support/engine_test.h"

namespace {

constexpr Color red{1, 0, 0};
constexpr Color blue{0, 0, 1};

class ColorBehaviours : public EngineTest {
protected:
    Node& node = Node::Create("Subject");
    std::shared_ptr<Material> shared = std::make_shared<Material>();
};

} // namespace

TEST(ColorHSV, ConvertsBothWaysAndWrapsItsHue) {
    for (const auto rgba :
         {0xffae0080u, 0x80ff20ffu, 0x20ff80ffu, 0x2080ffffu, 0x8020ffffu, 0xff2080ffu, 0x777777ffu}) {
        const Color color = ColorHex::FromHexRGBA(rgba);
        const Color error = ColorHSV(color).ToColor() - color;
        EXPECT_LT(glm::length(Vector4(error.r, error.g, error.b, error.a)), 1e-5f) << std::hex << rgba;
    }
    // A grey is marked by hue -1. Other hues wrap around the circle: 360 is 0, red, and -120 is
    // 240, blue.
    EXPECT_EQ(ColorHSV(Color{0.5f, 0.5f, 0.5f}).ToString(), "h: -1.00, s: 0.00, v: 0.50, a: 1.00");
    EXPECT_EQ(ColorHSV(360, 1, 1).ToColor(), red);
    EXPECT_EQ(ColorHSV(-120, 1, 1).ToColor(), blue);
}

TEST(AnimatedGradient, LatestKeyToReachTheEndStaysThere) {
    AnimatedGradient scrolling;
    scrolling.Add(red, 0.75f);
    scrolling.Add(blue, 0.25f);
    // Red would go to 1.25 and is held at 1, while blue goes from 0.25 to 0.75. The keys come out
    // sorted by time, not in the order they were added.
    scrolling.Move(0.5f);
    EXPECT_EQ(scrolling.gradient.colorKeys, (std::vector<GradientColorKey>{{0.75f, blue}, {1, red}}));
    // Blue now arrives at the end too and replaces red. The further move shows that it stays
    // there.
    scrolling.Move(0.5f);
    scrolling.Move(0.5f);
    EXPECT_EQ(scrolling.gradient.colorKeys, (std::vector<GradientColorKey>{{1, blue}}));
}

TEST_F(ColorBehaviours, PrivateCopiesLeaveTheSharedMaterialAlone) {
    auto& animation = node.Add<ColorAnimation>();
    animation.renderer = node.Add<MeshRenderer>();
    animation.renderer->SetSharedMaterial(shared);
    // The same material goes to all three users, so a change made in place by one of them would
    // show up in the checks on shared below.
    animation.material = shared;
    auto& scroll = node.Add<AnimatedTextureOffset>();
    scroll.sourceMaterial = shared;
    scroll.speed = {24, -2};
    MaterialColorHelper helper;
    helper.material = shared;
    helper.isShared = false;
    helper.SetColor("_Color", red);

    Step();
    animation.StartAnim(red, blue);
    Run(0.5f);
    EXPECT_NEAR(animation.renderer->SharedMaterial()->GetColor().b, 0.5f, 0.05f);
    // 31 frames of 1/60 second have passed. In x, 24 * 31/60 = 12.4 is wound back by whole tiles
    // to 2.4; in y, -2 * 31/60 = -1.033 stays as it is.
    EXPECT_LT(glm::distance(scroll.SharedMaterial()->TextureOffset(), {2.4f, -1.033f}), 0.01f);
    animation.Stop(red);
    Step();
    EXPECT_EQ(animation.renderer->SharedMaterial()->GetColor(), red);
    EXPECT_EQ(helper.GetMaterial()->GetColor(), red);
    EXPECT_EQ(shared->GetColor(), Color::White());
    EXPECT_EQ(shared->TextureOffset(), Vector2());
}

TEST_F(ColorBehaviours, PaletteSkipsMissingRenderersAndWhitensThoseWithoutAColour) {
    auto& sprite = node.Add<SpriteRenderer>();
    auto& mesh = node.Add<MeshRenderer>();
    mesh.OwnMaterial()->SetColor(red);
    auto& cycler = node.Add<PaletteCycler>();
    // Colours go by position in this list. The missing renderer still uses up red, the sprite gets
    // blue, and nothing is left for the mesh.
    cycler.affectedRenderers = {nullptr, sprite, mesh};
    cycler.regularPalettes = {{}, {}, {{red, blue}}};

    // One step back from the first palette wraps to the last, the one that has colours.
    cycler.CycleRegular(-1);
    Run(0.5f);
    // White fades to blue, so red is at half, whereas the mesh without a colour is already white.
    EXPECT_NEAR(sprite.color.r, 0.5f, 0.05f);
    EXPECT_EQ(mesh.SharedMaterial()->GetColor(), Color::White());
    Run(0.6f);
    EXPECT_EQ(sprite.color, blue);
}

TEST_F(ColorBehaviours, NewTextRestartsTheFade) {
    auto& outlet = node.Add<TextColorAnimation>();
    outlet.colorOverTime = Gradient::Through({{0, red}, {1, blue}});
    outlet.hideWhenDone = true;
    Color shown;
    outlet.onColorChange.AddListener([&](Color color) { shown = color; });

    outlet.SetText("first");
    Run(0.75f);
    outlet.SetText("second");
    // Without a restart the fade would be 1.25 seconds old by now, finished, and the node hidden.
    Run(0.5f);
    EXPECT_NEAR(shown.b, 0.5f, 0.05f);
    Run(0.6f);
    EXPECT_EQ(shown, blue);
    EXPECT_FALSE(node.IsActiveSelf());
}
