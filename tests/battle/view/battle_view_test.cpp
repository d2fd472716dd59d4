/*
 * Tests what a battle shows on screen: sorting orders, damage numbers and the camera. Each test
 * takes its view from the running game, changes an input such as a position, the battle speed or
 * the screen size, and lets frames pass with Step or Run. Only then does it read the result, since
 * the views catch up as time runs.
 */
#include "battle/view/camera_controller.h"
#include "battle/view/damage_pop_up.h"
#include "battle/view/sprite_sorter.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/text/text.h"
#include "framework/text/set_text.h"
#include "game/game_test.h"
#include "game/player/player_controller.h"

namespace {

using BattleViewTest = GameTest;

TEST_F(BattleViewTest, AUnitSortsByPositionExceptOnTheBenchAndInTheHand) {
    Node& unit = Node::Create("Unit");
    auto& sorter = unit.Add<SpriteSorter>();
    sorter.target = unit.Add<SortingGroup>();
    const auto orderAt = [&](float x, float y) {
        unit.SetPosition({x, y, 0});
        Step();
        return sorter.target->sortingOrder;
    };

    // The results fit ten orders down for each unit of x: 0.25 gives -2.5, which becomes -2, and
    // 0.75 gives -7.5, which becomes -8.
    EXPECT_EQ(orderAt(0.25f, 0), -2); // halves go to the even neighbour
    EXPECT_EQ(orderAt(0.75f, 0), -8);
    EXPECT_EQ(orderAt(3.5f, 0.25f), -40);
    sorter.SetIsBenched(true);
    EXPECT_EQ(orderAt(1, 1), -35);
    sorter.SetIsBenched(false);
    sorter.SetIsDragging(true);
    EXPECT_EQ(orderAt(2, 2), SpriteSorting::DraggingOrder);
}

TEST_F(BattleViewTest, PopUpsTellHealsFromHitsAndReturnToTheirPoolAtBattleSpeed) {
    DamagePopUpController& popUps = BuildDamagePopUps(Node::Create("Level"));
    popUps.Initialize(*game);
    popUps.PreparePopUps();
    const DamagePopUpSettings& looks = *game->ArtSettings().damagePopUp;

    DamagePopUp& heal = popUps.Spawn({1, 2, 0}, 120, TraitType::Heal, Team::Player);
    DamagePopUp& burn = popUps.Spawn({}, 120, TraitType::FireEffect, Team::Enemy);
    EXPECT_EQ(heal.value->Label().GetText(), "+120");
    EXPECT_EQ(heal.value->Label().GetColor(), looks.healColor.WithAlpha(looks.playerOpacity));
    EXPECT_EQ(burn.value->Label().GetColor(), looks.fireColor);
    // Both show 120, so a size that followed the number would cancel out of this ratio.
    EXPECT_FLOAT_EQ(heal.scale->LocalScale().x, burn.scale->LocalScale().x * looks.playerScale);
    Run(0.5f);
    EXPECT_EQ(popUps.ActiveCount(), 2);
    EXPECT_EQ(heal.Position(), Vector3(1, 2, 0));

    game->Player().SetBattleSpeed(2.0f);
    // At double speed 0.2 seconds count as 0.4, which brings the pop-ups to 0.9 in all.
    Run(0.2f);
    EXPECT_EQ(popUps.ActiveCount(), 0);
    EXPECT_EQ(popUps.GetNode().ChildCount(), 10);
}

TEST_F(BattleViewTest, TheCameraReportsAResizeOnceAndKeepsItsFieldOfView) {
    CameraController& view = *Root().cameraController;
    const float fieldOfView = view.camera->fieldOfView;
    int changes = 0;
    view.onResolutionChange.AddListener([&changes] { ++changes; });

    platform.Screen().size = {768, 1024};
    // Several frames, so a change reported on each of them would count more than once.
    Run(0.1f);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(view.camera->fieldOfView, fieldOfView);
}

} // namespace
