// The quest strip of the stage screen: quests under way, one done and waiting for its claim, and an empty place.
#include "gallery/gallery.h"
#include "game/root/game_controller.h"
#include "game/run/game_mode_controller.h"
#include "modes/campaign/campaign_game_mode.h"
#include "modes/quests/quest_system.h"
#include "ui/quests/quest_controller.h"
#include "ui/shell/ui_controller.h"

namespace {

void ShowQuests(Driver& driver, Album& album) {
    driver.WaitForGame();
    GameController& root = *GameController::Current();
    CampaignGameMode& campaign = *root.GameMode().campaignGameMode;
    campaign.CleanAllFields();
    campaign.ReturnToMainMenu(BattleEndType::Invalid);

    UI_QuestController& strip = BuildQuestStrip(root.uiController->GetNode(), 3);
    strip.Initialize(*root.uiController);
    campaign.Quests().ShowQuests(QuestType::Campaign);
    strip.OnMenuStateChanged(MenuState::Stages);
    const auto play = [&](float seconds) {
        for (int frame = 0; frame < seconds * 60; ++frame) {
            strip.HandleUpdate();
            driver.Step();
        }
    };
    play(1.5f);
    album.Take("under-way");

    campaign.Quests().CheatCompleteQuests();
    play(1);
    album.Take("done");
    driver.Tap("Quest1/Body/Claim");
    play(1.5f);
    album.Take("claimed");
}

const Registered<GalleryPage> questsPage({.name = "quests", .show = ShowQuests, .startsGame = true});

} // namespace
