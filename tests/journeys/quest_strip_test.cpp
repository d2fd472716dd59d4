/*
 * Builds a quest strip with three places on the running game's UI and checks how its cards follow
 * the campaign's quests, the clock and the menu tabs. The fixture ends the run that the launch
 * began, shows the campaign quests and puts the strip on the stages tab. Time passes mostly
 * through Play, which updates the strip before each driver step; the card states are then read
 * back in the order of their places.
 */
#include <gmock/gmock.h>

#include "driver/driver.h"
#include "driver/on_screen.h"
#include "economy/battle_pass/battle_pass_controller.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "framework/time/time_formatter.h"
#include "framework/ui/fillbar.h"
#include "game/root/game_controller.h"
#include "game/run/game_mode_controller.h"
#include "game/settings/art_settings.h"
#include "modes/campaign/campaign_game_mode.h"
#include "modes/quests/campaign_quest_controller.h"
#include "modes/quests/quest_system.h"
#include "ui/quests/quest_controller.h"
#include "ui/quests/quest_visuals.h"
#include "ui/shell/ui_controller.h"
#include "ui/widgets/countdown_timer.h"

namespace {

using State = UI_QuestVisuals::QuestVisualState;

class QuestStripJourney : public testing::Test {
protected:
    QuestStripJourney() {
        driver.Launch();
        driver.WaitForGame();
        Campaign().CleanAllFields();
        Campaign().ReturnToMainMenu(BattleEndType::Invalid);
        // One place more than the two quests that can be active, so the last card covers the
        // hidden case.
        strip = BuildQuestStrip(Root().uiController->GetNode(), 3);
        strip->Initialize(*Root().uiController);
        Campaign().Quests().ShowQuests(QuestType::Campaign);
        strip->OnMenuStateChanged(MenuState::Stages);
    }

    static GameController& Root() { return *GameController::Current(); }
    static CampaignGameMode& Campaign() { return *Root().GameMode().campaignGameMode; }

    // As the battle's top area does.
    void Play(float seconds) {
        // Counts sixty frames to the second, so Play(0.5f) runs 30 updates and 30 steps.
        for (int frame = 0; frame < seconds * 60; ++frame) {
            strip->HandleUpdate();
            driver.Step();
        }
    }

    std::vector<State> States() const {
        std::vector<State> states;
        for (const Ref<UI_QuestVisuals>& card : strip->questVisuals) states.push_back(card->CurrentState());
        return states;
    }

    Driver driver;
    Ref<UI_QuestController> strip;
};

TEST_F(QuestStripJourney, PlacesBeyondTheQuestCountHideAndADoneQuestOffersItsClaimAtOnce) {
    ASSERT_EQ(Campaign().Quests().Campaign().MaxActiveCampaignQuests(), 2);
    Play(1);
    EXPECT_THAT(States(), testing::ElementsAre(State::Active, State::Active, State::Hidden));
    EXPECT_FALSE(OnScreen::CanTap("Claim"));

    Campaign().Quests().CheatCompleteQuests();
    // A single update with no driver step must be enough to switch the cards to Complete. The half
    // second after it is for the claim button to become tappable.
    strip->HandleUpdate();
    EXPECT_THAT(States(), testing::ElementsAre(State::Complete, State::Complete, State::Hidden));
    Play(0.5f);
    // Kept before the claim, because the card may carry another quest afterwards; the lookup by
    // this id must then find nothing.
    const QuestID first = strip->questVisuals[0]->QuestId();
    // Both finished quests offer a "Claim", so the path names the card that is meant.
    driver.Tap("Quest1/Body/Claim");
    Play(1);
    EXPECT_EQ(strip->GetQuestVisual(first), nullptr);
}

TEST_F(QuestStripJourney, AnEmptyPlaceCountsDownToTheNextQuests) {
    Play(1);
    UI_QuestVisuals& card = *strip->questVisuals[0];
    // A null quest empties the place, which puts the card into its cooldown instead of hiding it.
    card.UpdateQuest(nullptr, 0, false, false);
    ASSERT_EQ(card.CurrentState(), State::Cooldown);
    Play(0.1f);
    const Text& time = *card.countdownTimer->txtTimer;
    // The expected text is worked out from the battle pass's next unlock and the same format
    // settings, so it holds whatever the clock says at launch.
    const TimeSpan left = Root().battlePass->NextUnlock() - GameController::CurrentTimeUtc();
    EXPECT_EQ(time.GetText(), TimeFormatter::Format(left, &Root().ArtSettings().questTimeFormat));
    const std::string shown = time.GetText();
    driver.AdvanceClock(1);
    Play(0.1f);
    EXPECT_NE(time.GetText(), shown);
}

TEST_F(QuestStripJourney, ACardHiddenWhileItsQuestMovesOnFillsItsBarOnceShownAgain) {
    Play(1);
    UI_QuestVisuals& card = *strip->questVisuals[0];
    strip->GetNode().SetActive(false);
    CampaignQuestController& quests = Campaign().Quests().Campaign();
    // Edits a copy and hands the whole list back, so the quest moves on while the strip's node is
    // inactive.
    std::vector<QuestState> moved = quests.ActiveQuests();
    moved.front().progress = 1;
    quests.OverrideActiveQuests(moved);
    Play(1);
    strip->GetNode().SetActive(true);
    Play(0.3f);
    // The bar must not have filled unseen: shortly after the strip returns it is still empty, and
    // it then runs up to progress over goal. With a goal of 5, one step of progress ends at 0.2.
    EXPECT_EQ(card.fillbar->fill->FillAmount(), 0);
    Play(1.5f);
    EXPECT_FLOAT_EQ(card.fillbar->fill->FillAmount(), 1.0f / static_cast<float>(moved.front().goal));
}

TEST_F(QuestStripJourney, TheStripShowsOnlyInTheMenuOnTheStagesAndEventsTabs) {
    strip->OnMenuStateChanged(MenuState::Shop);
    EXPECT_FALSE(strip->questHolder->IsActiveSelf());
    // Leaving the tab resets the cards to None, which differs from Hidden, the state of a place
    // without a quest to hold.
    EXPECT_THAT(States(), testing::Each(State::None));
    strip->OnMenuStateChanged(MenuState::Stages);
    EXPECT_TRUE(strip->questHolder->IsActiveSelf());
    Campaign().StartWorldStage(0);
    driver.Step();
    // A started stage switches off the strip's own node, whereas a change of tab switches off the
    // holder inside it.
    EXPECT_FALSE(strip->GetNode().IsActiveSelf());
}

} // namespace
