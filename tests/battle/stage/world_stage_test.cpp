/*
 * Drives a minimal WorldStage through theme changes, field growth, battle speed, shudders and
 * prerendering, and checks the background it shows. The fixture applies the Medieval theme and
 * steps once, so a test begins with one background in place. Later changes are likewise followed
 * by a step before the picture is read.
 */
#include "battle/stage/world_stage.h"

#include "battle/stage/world_background.h"
#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "game/game_test.h"
#include "game/player/player_controller.h"
#include "game/settings/art/camera_grid_adjustment.h"
#include "game/settings/art/world_settings.h"

namespace {

// Answers the stage's questions from plain fields that a test can set, and records the calls it
// receives.
struct PlainWorld : WorldStage {
    int BackgroundStageIndex() const override { return stageIndex; }
    int GridWidth() const override { return width; }
    void OnThemeApplied(const ArtSettings::WorldSettings&) override { ++themesApplied; }
    void ShowBenchVisuals(bool isShown) override { isBenchShown = isShown; }
    void TriggerLegendaryOnGrid(float) override {}

    int stageIndex = 0;
    int width = 8;
    int themesApplied = 0;
    bool isBenchShown = true;
};

class WorldStageTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        world = Root().GetNode().AddChild("Plain World").Add<PlainWorld>();
        world->backgroundVisuals = world->GetNode().AddChild("Backgrounds");
        world->Initialize(Root());
        world->ApplyThemeVisuals(WorldTheme::Medieval);
        Step();
    }

    std::vector<WorldBackground*> Backgrounds() { return world->GetNode().GetAllInChildren<WorldBackground>(); }
    // Looked up afresh on each call, because a reload replaces the node; it needs a background to
    // be present.
    SpriteRenderer& Picture() { return world->GetNode().FindDescendant("Picture")->Require<SpriteRenderer>(); }

    Ref<PlainWorld> world;
};

TEST_F(WorldStageTest, OnlyANewThemeOrAReloadReplacesTheBackground) {
    world->stageIndex = 7;
    // Index 7 would select another picture, but repeating the current theme loads nothing, so
    // background_1 stays.
    world->ApplyThemeVisuals(WorldTheme::Medieval);
    Step();
    EXPECT_EQ(Picture().sprite.Name(), "worlds/medieval/scenery/background_1");

    world->LoadBackground();
    Step();
    EXPECT_EQ(Picture().sprite.Name(), "worlds/medieval/scenery/background_6");

    world->ApplyThemeVisuals(WorldTheme::Future);
    Step();
    // The same index 7 gave background_6 under Medieval, so the picture depends on the theme as
    // well as the index.
    EXPECT_EQ(Picture().sprite.Name(), "worlds/future/scenery/background_7");
    EXPECT_EQ(Backgrounds().size(), 1u);
    // One call comes from SetUp and one from Future; the repeated theme and the plain reload add
    // none.
    EXPECT_EQ(world->themesApplied, 2);
}

TEST_F(WorldStageTest, TheBattleGoesOnWithoutAMissingBackground) {
    // Empty settings name no background: one error is logged, the old background goes, and the
    // calls below must cope without one.
    world->LoadBackground(ArtSettings::WorldSettings());
    EXPECT_EQ(TakeLoggedErrors().size(), 1u);
    world->TriggerLegendaryAnimation(1);
    world->SetBackgroundVisuals(true);
    Step();
    EXPECT_TRUE(Backgrounds().empty());
}

TEST_F(WorldStageTest, TheBackgroundGrowsWithTheFieldUntilTheMenu) {
    game->ArtSettings().camera->enlargementPerIncreasedSize = Vector3(0.25f);
    const auto scaleFor = [&](int width, RunState state) {
        world->width = width;
        world->UpdateBackground(state);
        return world->backgroundVisuals->LocalScale().x;
    };
    // Two steps of 0.25 on top of 1 give 1.5. Narrowing the field to 8 keeps that size, and Menu
    // returns it to 1 even at width 10.
    EXPECT_EQ(scaleFor(10, RunState::PrepareRound), 1.5f);
    EXPECT_EQ(scaleFor(8, RunState::PrepareRound), 1.5f);
    EXPECT_EQ(scaleFor(10, RunState::Menu), 1);
}

TEST_F(WorldStageTest, AmbientLifeFollowsTheBattleSpeedAndTheShudderDoesNot) {
    WorldBackground& background = *Backgrounds().at(0);
    game->Player().SetBattleSpeed(2.0f);
    // The speed changes after the background was created, so it has to reach objects that already
    // exist.
    EXPECT_EQ(background.particleSystems.at(0)->SimulationSpeed(), 2);
    EXPECT_EQ(background.additionalAnimators.at(0)->Speed(), 2);
    EXPECT_EQ(background.animator->Speed(), 1);

    // The intensity picks the animator state: 0.5 leads to Tremor and 1 to Quake. Each is checked
    // 0.2 in, and after 1 more the picture must be white again, ready for the next pass.
    for (const auto& [intensity, state] : {std::pair{0.5f, "Tremor"}, {1, "Quake"}}) {
        world->TriggerLegendaryAnimation(intensity);
        Run(0.2f);
        EXPECT_TRUE(background.animator->IsInState(state));
        Run(1);
        EXPECT_EQ(Picture().color, Color::White());
    }
}

TEST_F(WorldStageTest, PrerenderingDrawsTheBackgroundAloneAndRestoresTheCamera) {
    Camera& camera = *Camera::Main();
    const std::uint32_t mask = camera.cullingMask;
    int drawings = 0;
    // Counts only renders that see the background layer alone while the bench is hidden, so a
    // total of 1 confirms both conditions held during the drawing.
    camera.onPreRender.AddListener(
        &*world, [&] { drawings += camera.cullingMask == Layers::Mask(Layers::background) && !world->isBenchShown; });

    world->PrerenderBackground();
    EXPECT_EQ(drawings, 1);
    EXPECT_TRUE(camera.backdrop && !camera.targetTexture && world->isBenchShown);
    EXPECT_EQ(camera.cullingMask, mask);
    // The camera's backdrop now stands in for the live background, which is removed.
    EXPECT_TRUE(Backgrounds().empty());
}

} // namespace
