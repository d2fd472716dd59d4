/*
 * Opens the results page after a win on the first stage, a defeat in the second world and a win on
 * the very last stage. For each it compares the background with the world's art and the share of
 * players beaten with the progress through all stages.
 */
#include "engine/ui/image.h"
#include "game/game_test.h"
#include "game/run/game_mode_controller.h"
#include "game/settings/art/world_settings.h"
#include "game/settings/game_settings.h"
#include "modes/campaign/campaign_game_mode.h"
#include "modes/campaign/campaign_settings.h"
#include "ui/pages/ui_page_controller.h"
#include "ui/run/results/battle_results_page.h"

namespace {

class BattleResultsTest : public GameTest {
protected:
    CampaignGameMode& Campaign() { return *game->GameMode().campaignGameMode; }
    UIPage_BattleResults& Page() { return *game->UIPages().battleResults; }

    // Adds up the stages of the worlds before the given one. With worlds of 10 and 12 stages, 1
    // gives 10 and 2 gives 22, so passing the number of worlds gives the total.
    int StagesBefore(int world) {
        int stages = 0;
        for (int index = 0; index < world; ++index) {
            stages += game->GameSettings().campaign->Worlds()[index].GetData().StageCount();
        }
        return stages;
    }
};

// The share of players beaten follows the stages done of all stages, with a little noise below the top.
TEST_F(BattleResultsTest, ThePlayersBeatenFollowTheStagesDone) {
    const int worlds = game->GameSettings().campaign->WorldCount();
    const int all = StagesBefore(worlds);
    const int lastStage = game->GameSettings().campaign->Worlds().back().GetData().StageCount() - 1;
    struct Case {
        int world;
        int stage;
        bool defeat;
        int done;
    };
    // Indices start at zero. A win counts its own stage, so the first stage gives 1; a defeat at
    // index 3 counts only the three stages before it.
    for (const Case& test :
         {Case{0, 0, false, 1}, Case{1, 3, true, StagesBefore(1) + 3}, Case{worlds - 1, lastStage, false, all}}) {
        SCOPED_TRACE(Format("world {0}, stage {1}", test.world, test.stage));
        Campaign().CleanAllFields();
        Campaign().ReturnToMainMenu(BattleEndType::Invalid);
        Campaign().SetUnlockedWorld(test.world);
        Campaign().SetCurrentWorldIndex(test.world);
        Campaign().SetUnlockedStage(test.stage);
        Campaign().SetCurrentStageIndex(test.stage);
        Page().RequestPage(test.defeat);
        const ArtSettings::WorldSettings& art = game->ArtSettings().GetWorldSettings(Campaign().CampaignData().themeId);
        EXPECT_EQ(Page().blurredBackground->GetSprite().Name(), art.GetBackground(test.stage)->picture.Name());

        // Maps no progress to 0.05 and full progress to 0.99. With 1 of 50 stages done it is
        // 0.0688, so the draws may lie from 4 to 8, and the floor of 5 narrows that to 5 to 8.
        const float exact = static_cast<float>(test.done) / static_cast<float>(all) * 0.94f + 0.05f;
        // The result carries noise, so one draw would prove little.
        for (int draw = 0; draw < 20; ++draw) {
            const int shown = Page().GetAheadOfOtherPercentage(test.defeat);
            if (exact >= 0.99f) {
                EXPECT_EQ(shown, 99);
            } else {
                EXPECT_GE(shown, static_cast<int>((exact - 0.02f) * 100));
                EXPECT_LE(shown, static_cast<int>((exact + 0.02f) * 100));
                EXPECT_GE(shown, 5);
            }
        }
        Run(8);
        Page().OnSingleRewardButtonPressed();
        Run(2);
    }
}

} // namespace
