#include "screens/events/energy_rv_button.h"

#include <gtest/gtest.h>

#include "engine/ui/rect_transform.h"
#include "game/game_test.h"
#include "game/run/game_mode_controller.h"
#include "modes/arena/arena_event_level.h"
#include "modes/arena/event_game_mode.h"
#include "modes/campaign/campaign_game_mode.h"
#include "screens/battle_pass/battle_pass_pages.h"
#include "ui/kit/controls.h"
#include "ui/menu/bottom_ui.h"
#include "ui/pages/ui_page_controller.h"
#include "ui/shell/ui_controller.h"

namespace {

// On the arena's tab with an event running, as a player who has lost two campaign runs and so opened the arena.
class EnergyRVButtonTest : public GameTest {
protected:
    void SetUp() override {
        platform.RemoteConfig().served["survey_settings"] = R"({"surveys": []})"; // none over the tab
        Launch();
        game->GameMode().SetRunState(RunState::Menu);
        game->GameMode().campaignGameMode->SetUnlockedStage(2);
        Step();
        for (int run = 0; run < 2; ++run) {
            game->GameMode().HandleRunLost();
            Step();
        }
        ASSERT_TRUE(Arena().IsModeUnlocked());
        game->GameMode().SwitchGameModes(GameModeType::MultiplayerEvent);
        Run(0.1f);
        ASSERT_TRUE(Arena().ActiveLevel());

        button = AddEnergyRVButton(AddRect(game->UI().GetNode(), "Tab", Place::Fill()), Place::Center({400, 144}));
        button->Initialize(*game);
        platform.Videos().decision = Decision::Accept;
    }

    EventGameMode& Arena() { return *game->GameMode().eventGameMode; }
    ArenaEventLevel& Level() { return Arena().Level(); }
    int PerVideo() { return Arena().Settings().energyRv.energyPerRv; }

    // The energy as it is when the player comes to the tab.
    void EnterTabWith(int energy) {
        Level().SetCurrentEnergy(energy);
        // The bar lets each tab finish opening before it takes the next.
        game->UI().MenuButtons().ChangeMenuState(MenuState::Worlds);
        Run(1);
        game->UI().MenuButtons().ChangeMenuState(MenuState::Events);
        Step();
    }

    void Press() {
        button->HandleUpdate();
        button->OnClick();
        Run(0.1f);
    }

    bool Shown() { return button->GetNode().IsActiveSelf(); }

    Ref<UI_EnergyRVButton> button;
};

TEST_F(EnergyRVButtonTest, ItIsOfferedOnlyWhileAVideosWorthOfEnergyIsMissing) {
    const int max = Level().MaxEnergy();
    ASSERT_GE(max, PerVideo());
    for (const auto& [missing, shown] :
         {std::pair(0, false), std::pair(PerVideo() - 1, false), std::pair(PerVideo(), true), std::pair(max, true)}) {
        EnterTabWith(max - missing);
        EXPECT_EQ(Shown(), shown) << missing << " missing";
    }
}

TEST_F(EnergyRVButtonTest, EachEarnedVideoPaysOnceUntilTheDaysVideosAreUsedUp) {
    const int perDay = Arena().Settings().energyRv.rvPerDay;
    for (int video = 1; video <= perDay; ++video) {
        EnterTabWith(0);
        ASSERT_TRUE(Shown()) << "before video " << video;
        Press();
        EXPECT_TRUE(button->IsShowingEffects());
        Press(); // during the effect: nothing
        EXPECT_EQ(Level().CurrentEnergy(), PerVideo());
        Run(2);
        EXPECT_FALSE(button->IsShowingEffects());
    }
    // Energy is missing, but the day's videos are used up.
    EnterTabWith(0);
    EXPECT_FALSE(Shown());

    // On the next day it comes back; a declined video pays nothing.
    platform.Clock().Advance(24 * 3600);
    Run(0.1f); // the night's recharge
    Run(1.5f); // the day unlocks a milestone of the pass, whose page opens by itself in the menu
    game->UIPages().battlePassMilestones->Close();
    Run(1);
    EnterTabWith(0);
    EXPECT_TRUE(Shown());
    platform.Videos().decision = Decision::Decline;
    Press();
    Run(2);
    EXPECT_EQ(Level().CurrentEnergy(), 0);
    EXPECT_TRUE(Shown());
}

TEST_F(EnergyRVButtonTest, OfflineItStaysInSightButCannotBePressed) {
    EnterTabWith(0);
    platform.Network().reachability = NetworkReachability::NotReachable;
    Run(6); // the connection is checked every few seconds
    button->HandleUpdate();
    EXPECT_TRUE(Shown());
    EXPECT_FALSE(button->button->IsInteractable());
}

} // namespace
