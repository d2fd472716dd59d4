/*
 * Serves remote records to the game and checks what its next start makes of them, and that a
 * rigged roll is handed out once. Values are fetched during a start, so the helpers set the served
 * text, relaunch and only then read the settings.
 */
#include "engine/format/format.h"
#include "game/game_test.h"
#include "game/remote/rig_controller.h"
#include "game/run/game_mode_controller.h"
#include "modes/campaign/campaign_game_mode.h"
#include "modes/campaign/campaign_world_data.h"

namespace {

using RemoteDispatch = GameTest;

TEST_F(RemoteDispatch, AValidRigRecordChangesTheNextStartAndAnInvalidOneDoesNot) {
    const auto rigAfter = [&](const char* text) {
        platform.RemoteConfig().served["rig_settings"] = text;
        Relaunch();
        const GameSettings::RigSettings& rig = game->GameSettings().rigSettings;
        return std::tuple(rig.baseDuplicateChance, rig.duplicateChanceIncrease, rig.lockDuplicates);
    };
    // A valid record replaces the settings as a whole: the two fields it leaves out become 0 and
    // false, not the defaults of 0.05 and true.
    EXPECT_EQ(rigAfter(R"({"baseDuplicateChance": 0.5})"), std::tuple(0.5f, 0.0f, false));
    EXPECT_EQ(rigAfter(R"({"baseDuplicateChance": -1})"), std::tuple(0.05f, 0.05f, true));

    // A failed fetch leaves the defaults in place, even though the served record is valid.
    platform.RemoteConfig().outcome = {LastFetchStatus::Failure};
    EXPECT_EQ(rigAfter(R"({"baseDuplicateChance": 0.5})"), std::tuple(0.05f, 0.05f, true));
}

TEST_F(RemoteDispatch, AValidWorldRecordResizesTheFieldAtTheNextStartAndAnInvalidOneDoesNot) {
    const auto gridAfter = [&](int width) {
        // Doubled braces come out of `Format` as single ones; {0} is the width.
        platform.RemoteConfig().served["campaignWorlds_settings"] = Format(
            R"({{"campaignWorlds": [{{"levelId": "Campaign_Medieval", "gridSizeX": {0}, "gridSizeY": 5}}],
                "endlessWorld": {{"levelId": "Campaign_Endless"}}}})",
            width);
        Relaunch();
        const auto& world = game->GameMode().campaignGameMode->CampaignData();
        return std::pair(world.gridSizeX, world.gridSizeY);
    };
    // A width of 1 is refused, which is how the defaults are obtained. The next check proves it,
    // since an accepted record would give 1 by 5. Likewise 7 is accepted and 40 is not.
    const std::pair<int, int> defaults = gridAfter(1);
    EXPECT_NE(defaults, std::pair(1, 5));
    EXPECT_EQ(gridAfter(7), std::pair(7, 5));
    EXPECT_EQ(gridAfter(40), defaults);
}

TEST_F(RemoteDispatch, ReportsTheSegment) {
    for (const auto& [served, reported] : {std::pair("Whales", "Whales"), {" \t", "NoSegment"}}) {
        platform.RemoteConfig().served["segment"] = served;
        // Drops the reports of earlier starts, so that a match can only come from the next one.
        platform.eventLog.reports.clear();
        Relaunch();
        EXPECT_THAT(platform.eventLog.TakeLines(),
                    testing::Contains(std::string("property Segment value=") + reported));
    }
}

TEST_F(RemoteDispatch, ARiggedRollIsOfferedOnce) {
    auto& rig = game->GetNode().Add<RigController>();
    // Set before `Initialize`, the roll is kept but not yet offered. After it, the first request
    // returns the three cards in order and uses them up.
    rig.RiggTest(CardID::C_Knight, CardID::C_Rogue, CardID::C_Knight);
    EXPECT_FALSE(rig.TryGetRiggedCharacterSelection());

    rig.Initialize(Root());
    EXPECT_EQ(rig.TryGetRiggedCharacterSelection(), std::vector({CardID::C_Knight, CardID::C_Rogue, CardID::C_Knight}));
    EXPECT_FALSE(rig.IsNextSelectionRigged());
    EXPECT_FALSE(rig.TryGetRiggedCharacterSelection());
}

} // namespace
