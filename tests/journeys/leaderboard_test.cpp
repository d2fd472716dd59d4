/*
 * Drives the running game through its arena leaderboard by taps and typing, then compares what the
 * widgets show with the ranking, the settings and the player's record. The fixture launches the
 * game and enters the arena before a test body runs, and the tests reach pages and data through
 * its accessors. Tests that set the name or the reward bands directly do so before they open the
 * board. Pages glide, load heads and close over time, so a tap is followed by a wait before its
 * effect is read.
 */
#include <optional>

#include <gmock/gmock.h>

#include "driver/arena.h"
#include "driver/on_screen.h"
#include "economy/offers/offer_art.h"
#include "engine/text/input_field.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/cards/card_collection_controller.h"
#include "game/player/player_controller.h"
#include "game/settings/game_settings.h"
#include "screens/arena/end_of_event_page.h"
#include "screens/arena/events_tab.h"
#include "screens/arena/leaderboard_page.h"
#include "screens/arena/select_avatar_page.h"
#include "screens/widgets/text_settings.h"
#include "support/logged_errors.h"
#include "ui/kit/controls.h"
#include "ui/menu/main_menu.h"

namespace {

using testing::HasSubstr;

// The accessors are static so that lambdas without a capture, as given to WaitUntil, can call
// them. They dereference the current controller, so none may be used before the constructor has
// launched the game.
class LeaderboardJourney : public testing::Test {
protected:
    // The launch has to come first, since entering the arena needs a running game. googletest
    // builds a new fixture for each test, so no test relies on the arena another one left.
    LeaderboardJourney() {
        driver.Launch();
        EnterArena(driver);
    }

    // The controller is looked up on each call and never stored, so the same accessors serve after
    // driver.Restart() as well as before it.
    static GameController& Game() { return *GameController::Current(); }
    static ArenaEventLevel& Level() { return Game().GameMode().eventGameMode->Level(); }
    static UI_Events& Tab() { return *Game().uiController->mainMenu->eventsMenu; }
    static UIPage_Leaderboard& Board() { return *Game().uiController->uiPages->leaderboard; }
    static UIPage_SelectAvatar& Avatars() { return *Game().uiController->uiPages->selectAvatar; }
    static PlayerController& Profile() { return *Game().player; }
    static const LeaderBoardSpeechBubbleSettings& Lines() {
        return Game().GameSettings().textSettings->leaderBoardSpeechBubble;
    }
    static std::string Bubble() { return Board().speechBubble->text->GetText(); }
    // The board holds both the name entry and the ranking. Activity in the hierarchy, unlike a
    // node's own flag, also takes its parents into account.
    static bool ShowsNameEntry() { return Board().username->GetNode().IsActiveInHierarchy(); }
    static bool ShowsRanking() { return Board().leaderboard->GetNode().IsActiveInHierarchy(); }
    // Zero is the top of the list, and the value grows as the list moves down towards the lower
    // places.
    static float Scrolled() { return Board().leaderboard->content->AnchoredPosition().y; }

    // Needs the events tab on screen, because the button it taps belongs to that tab. After a
    // restart the tab must be opened again first.
    void OpenBoard() {
        driver.Tap(Tab().leaderboardButton->GetNode());
        driver.WaitUntil([] { return Board().IsVisible(); }, "the leaderboard");
        driver.Wait(0.4f); // shown in full
    }

    // Past the end of what the field holds, so that the caret goes there.
    void TapFieldEnd() {
        // The aim is in pixels but the field's width is in layout units, hence the scale. On a
        // screen twice Theme::pageWidth wide, a field of 400 units is tapped 0.45 * 400 * 2 = 360
        // pixels right of its centre, 40 short of its edge.
        Node& field = Board().username->inputField->GetNode();
        const Vector2 centre = OnScreen::Aim(field).position.value();
        const float pixelsPerUnit = OnScreen::Bounds().Size().x / Theme::pageWidth;
        driver.Tap(Vector2{centre.x + 0.45f * RectOf(field).Width() * pixelsPerUnit, centre.y});
    }

    void TypeName(std::string_view name) {
        UI_InputUsername& entry = *Board().username;
        TapFieldEnd();
        // One backspace goes out for each character held, so a field with "abc" gets three before
        // the new name. This clears the field only with the caret at the end, which is why the tap
        // comes first.
        driver.Type(std::string(entry.inputField->GetText().size(), '\b') + std::string(name));
        driver.Tap(entry.continueButton->GetNode());
        // Kept short, because the complaint about a rejected name is read after this wait and
        // lasts only a moment.
        driver.Wait(0.1f);
    }

    // Keeps the order of the entries, so index 0 is the first place. The pointers are borrowed
    // from the board, which goes on owning the rows.
    std::vector<UI_LeaderboardEntry*> ShownRows() const {
        std::vector<UI_LeaderboardEntry*> rows;
        for (const auto& row : Board().leaderboard->entries)
            if (row->GetNode().IsActiveSelf()) rows.push_back(row.Get());
        return rows;
    }

    Driver driver;
};

TEST_F(LeaderboardJourney, ANamedPlayerSeesEveryRivalTheBandsAndIsScrolledToTheirOwnPlace) {
    // With a name already set, the board opens on the ranking and skips the name entry.
    Profile().SetUsername("Ranger7");
    // Fewer bands than slots: the slots beyond them hide.
    auto& bands = Game().GameSettings().eventGameMode->rating.leaderboardRewards;
    // The reference reaches into the live settings, so this changes what the board reads when it
    // opens.
    bands.resize(4);
    OpenBoard();
    EXPECT_TRUE(ShowsRanking());
    EXPECT_FALSE(ShowsNameEntry());
    EXPECT_EQ(Bubble(), Lines().leaderboardDefault);

    const auto& ranking = Level().LatestRanking();
    const std::vector<UI_LeaderboardEntry*> rows = ShownRows();
    ASSERT_EQ(rows.size(), ranking.size());
    EXPECT_EQ(rows.front()->usernameText->GetText(), ranking.front().name);
    EXPECT_EQ(rows.back()->rankText->GetText(), std::to_string(ranking.size()));
    const UI_Leaderboard& list = *Board().leaderboard;
    ASSERT_TRUE(list.playerEntry);
    // The player appears twice, as a row of the list and as the tracker, and both must agree.
    for (const UI_LeaderboardEntry* row : {list.playerEntry.Get(), list.playerTracker.Get()}) {
        EXPECT_EQ(row->rankText->GetText(), std::to_string(Level().PlayerRank()));
        EXPECT_EQ(row->usernameText->GetText(), "Ranger7");
    }

    // One slot a band: a single place, or a range of them.
    const auto& slots = Board().rewards->rewards;
    ASSERT_GT(slots.size(), bands.size());
    for (std::size_t i = 0; i < slots.size(); ++i) {
        // With four bands, slots 0 to 3 must be on and the rest off. The slots past the bands are
        // then skipped, so bands[i] is not read beyond its end.
        ASSERT_EQ(slots[i]->GetNode().IsActiveSelf(), i < bands.size());
        if (i >= bands.size()) continue;
        // A band of places 1 to 1 reads "1", and one of 2 to 3 reads "2 - 3".
        const MinMaxInt places = bands[i].position;
        EXPECT_EQ(slots[i]->ranks->GetText(), places.min == places.max
                                                  ? std::to_string(places.min)
                                                  : std::to_string(places.min) + " - " + std::to_string(places.max));
    }

    // The list rests at the top for a moment, then glides to the player, far down the list.
    ASSERT_GT(Level().PlayerRank(), 20);
    // OpenBoard has waited only 0.4 seconds since the board became visible, so this still falls
    // within the rest at the top. The 2.5 seconds after it cover the remaining rest, the glide and
    // the ping.
    EXPECT_EQ(Scrolled(), 0);
    driver.Wait(2.5f);
    EXPECT_GT(Scrolled(), 0);
    EXPECT_FALSE(list.IsPinging());
    // Corner 0 lies on the lower edge of the view and corner 1 on the upper, so the player's row
    // must sit between them.
    const auto view = list.scrollRectTransform->WorldCorners();
    const float rowY = list.playerEntry->GetNode().Position().y;
    EXPECT_GT(rowY, view[0].y);
    EXPECT_LT(rowY, view[1].y);

    // A row given another head before the first has arrived shows only the last.
    UI_LeaderboardEntry& rival = *rows.front();
    // No time passes between the two calls, so the second overtakes the first. Two children in the
    // socket would mean that both heads had been attached.
    rival.UpdateAvatar(CardID::C_Wizard, true);
    rival.UpdateAvatar(CardID::C_Ranger, true);
    driver.Wait(0.3f);
    EXPECT_EQ(rival.avatarSocket->ChildCount(), 1);

    driver.Tap(Board().closeButton->GetNode());
    driver.Wait(1);
    EXPECT_FALSE(Board().IsRequestedOrVisible());
}

TEST_F(LeaderboardJourney, ANameIsRejectedThenSetWithAChosenHeadAndBothOutlastARestart) {
    // No name is set beforehand, which is what brings up the name entry.
    OpenBoard();
    ASSERT_TRUE(ShowsNameEntry());
    EXPECT_EQ(Bubble(), Lines().usernameDefault);

    // Too short: the hero is stunned for a moment, and typing during it keeps the complaint until it is over.
    TypeName("ab");
    EXPECT_EQ(Bubble(), Lines().usernameTooShort);
    EXPECT_TRUE(Board().IsShowingWrongName());
    TapFieldEnd();
    driver.Type("c");
    EXPECT_EQ(Bubble(), Lines().usernameTooShort);
    driver.Wait(0.6f);
    EXPECT_EQ(Bubble(), Lines().usernameDefault);
    TypeName("Bigsh1tz");
    // This complaint quotes the rejected name, so it is matched by its parts and not against a
    // fixed line.
    EXPECT_THAT(Bubble(), HasSubstr("Bigsh1tz"));
    EXPECT_THAT(Bubble(), HasSubstr("inappropriate"));
    TypeName(std::string(21, 'a'));
    EXPECT_EQ(Bubble(), Lines().usernameTooLong);
    // Three names have been refused by now, and none of them may have reached the profile.
    EXPECT_FALSE(Profile().HasSetUsername());
    EXPECT_TRUE(ShowsNameEntry());

    // The heads: the owned first, and a locked one cannot be picked.
    driver.Tap(Board().username->avatarButton->GetNode());
    driver.WaitUntil([] { return Avatars().IsRequestedOrVisible(); }, "the avatar choice");
    driver.Wait(0.5f);
    const CardID before = Profile().Avatar();
    // The order is read from the node tree, as that is what the player sees. The page's own list
    // of choices serves only for the count.
    std::vector<UI_AvatarChoice*> order;
    for (Node* child : Avatars().choiceSocket->Children()) order.push_back(child->Get<UI_AvatarChoice>());
    ASSERT_EQ(order.size(), Avatars().choices.size());
    const auto owns = [](const UI_AvatarChoice* choice) { return Tab().CardCollection().HasCard(choice->cardId); };
    // Owned, owned, locked passes; owned, locked, owned does not. It also means that the first
    // head not owned starts the locked group.
    ASSERT_TRUE(std::ranges::is_partitioned(order, owns));
    const auto locked = std::ranges::find_if_not(order, owns);
    ASSERT_NE(locked, order.end());
    EXPECT_TRUE((*locked)->lockIcon->IsActiveSelf());
    driver.Tap((*locked)->selectButton->GetNode());
    // INVALID stands for no new pick. The current choice still points at the head the player came
    // with.
    EXPECT_EQ(Avatars().currentChoiceId, CardID::INVALID);
    ASSERT_TRUE(Avatars().currentChoice);
    EXPECT_EQ(Avatars().currentChoice->cardId, before);
    // An owned head other than the present one, or the change could not be told from no change.
    const auto other =
        std::ranges::find_if(order, [&](auto* choice) { return owns(choice) && choice->cardId != before; });
    ASSERT_NE(other, order.end());
    const CardID chosen = (*other)->cardId;
    driver.Tap((*other)->selectButton->GetNode());
    EXPECT_TRUE((*other)->selectionBox->IsActiveSelf());
    EXPECT_EQ(Profile().Avatar(), before); // until the page closes
    driver.Tap(Avatars().confirmButton->GetNode());
    driver.Wait(0.6f);
    EXPECT_FALSE(Avatars().IsRequestedOrVisible());
    EXPECT_EQ(Profile().Avatar(), chosen);

    TypeName("Ranger7");
    EXPECT_EQ(Profile().Username(), "Ranger7");
    driver.Wait(0.3f);
    EXPECT_TRUE(ShowsRanking());
    EXPECT_EQ(Bubble(), Lines().leaderboardDefault);
    EXPECT_EQ(Board().leaderboard->playerTracker->loadedAvatar, chosen);

    // Only plain values such as the chosen card are used past this point. The pages are asked for
    // again through the accessors.
    driver.Restart();
    driver.WaitForGame();
    EXPECT_EQ(Profile().Username(), "Ranger7");
    EXPECT_EQ(Profile().Avatar(), chosen);
    driver.Tap("Events");
    driver.Wait(1.5f);
    EXPECT_EQ(Tab().playerEntry->usernameText->GetText(), "Ranger7");
    OpenBoard();
    EXPECT_TRUE(ShowsRanking());
    EXPECT_EQ(Board().leaderboard->playerEntry->usernameText->GetText(), "Ranger7");
}

TEST_F(LeaderboardJourney, APlayerNearTheTopIsNotScrolled) {
    Profile().SetUsername("Ranger7");
    // Wins lift the player, three at most, and the loop stops as soon as the third place is
    // reached. The assertion below reports a rank that is still too low.
    for (int win = 0; win < 3 && Level().PlayerRank() > 3; ++win) {
        Level().SetLastOpponent(Opponent());
        Level().SettleBattle(true);
    }
    ASSERT_LE(Level().PlayerRank(), 3);
    OpenBoard();
    // As long as the wait that suffices for the glide in the first test, so a zero here means no
    // scroll and not a late one.
    driver.Wait(2.5f);
    EXPECT_EQ(Scrolled(), 0);
    EXPECT_EQ(Board().leaderboard->playerTracker->rankText->GetText(), std::to_string(Level().PlayerRank()));
}

TEST_F(LeaderboardJourney, TheEndOfTheEventClosesTheLeaderboardBeforeItShowsTheReward) {
    Profile().SetUsername("Ranger7");
    OpenBoard();
    UIPage_EndOfEvent& end = *Game().uiController->uiPages->endOfEvent;
    // The clock moves in hours. With 30.5 hours left it advances 31.5, which lands past the end
    // and not right on it.
    driver.AdvanceClock(static_cast<float>((Level().EndTime() - BaseGameController::CurrentTimeUtc()).TotalHours()) +
                        1);
    driver.WaitUntil([&] { return end.IsVisible(); }, "the end of the event");
    // Read with no wait after the reward page appears, so the board must already be gone by then.
    EXPECT_FALSE(Board().IsRequestedOrVisible());
}

// A row's marker is the picture of its band's reward, and there is none without a picture or outside the bands.
TEST_F(LeaderboardJourney, ARowShowsThePictureOfItsBandsReward) {
    Profile().SetUsername("Ranger7");
    auto& bands = Game().GameSettings().eventGameMode->rating.leaderboardRewards;
    ASSERT_GE(bands.size(), 3u);
    bands.resize(3);
    // The bands cover a single place, a shared pair and a place whose reward has no picture.
    // Places from the fifth on lie outside them.
    bands[0] = {{1, 1}, RewardDefinition(LootboxID::Hero_Box, 1)};
    bands[1] = {{2, 3}, RewardDefinition(RewardType::Currency_Hard, 500)};
    bands[2] = {{4, 4}, RewardDefinition(CardID::C_Knight, 3)};
    OpenBoard();
    const std::vector<UI_LeaderboardEntry*> rows = ShownRows();
    ASSERT_GE(rows.size(), 6u);
    const auto iconOf = [](const RewardDefinition& reward) {
        return GetRewardIconVisuals(Game(), &reward, false).icon;
    };
    // Index i is place i + 1, so places 2 and 3 both take the picture of the second band.
    const std::vector<std::optional<Sprite>> expected = {iconOf(bands[0].reward),
                                                         iconOf(bands[1].reward),
                                                         iconOf(bands[1].reward),
                                                         std::nullopt,
                                                         std::nullopt,
                                                         std::nullopt};
    // If the two pictures were the same, the loop could not tell a row of the first band from one
    // of the second.
    ASSERT_NE(expected[0], expected[1]);
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const Image& icon = *rows[i]->rankRewardIcon;
        ASSERT_EQ(icon.GetNode().IsActiveSelf(), expected[i].has_value()) << "rank " << i + 1;
        if (expected[i]) {
            EXPECT_EQ(icon.GetSprite(), *expected[i]) << "rank " << i + 1;
        }
    }
    // The fourth place is in a band, only one whose reward has no picture.
    EXPECT_TRUE(rows[3]->rankRewardGradient->GetNode().IsActiveSelf());
    EXPECT_FALSE(rows[4]->rankRewardGradient->GetNode().IsActiveSelf());
}

// A save from elsewhere may hold any name and any card as the player's.
TEST_F(LeaderboardJourney, AStrangeNameShowsAsItIsAndAMissingHeadLeavesAnEmptyDisc) {
    // Logged errors fail a test unless allowed, so this comes before the unknown card is set.
    driver.AllowError("does not exist in database");
    const std::string markup = "<size=900%><color=#ff0000>Big</color></size>";
    // Set on the profile itself, past the checks of the name entry. At 44 characters it is well
    // beyond the 21 that are refused there.
    Profile().SetUsername(markup);
    Profile().SetAvatar(static_cast<CardID>(987654));
    OpenBoard();
    const UI_LeaderboardEntry& row = *Board().leaderboard->playerEntry;
    // The tags must come out as characters. Had they been applied, the plain text would be just
    // "Big".
    EXPECT_EQ(row.usernameText->PlainText(), markup);
    EXPECT_EQ(row.avatarSocket->ChildCount(), 0);
    EXPECT_EQ(Tab().playerHeadSocket->ChildCount(), 0);
    const std::vector<std::string> errors = TakeLoggedErrors();
    // Each() also holds for an empty list, so the list is first shown to have something in it.
    EXPECT_FALSE(errors.empty());
    EXPECT_THAT(errors, testing::Each(HasSubstr("The card 987654 does not exist in database.")));
    // The rows say that it was a row, the tab that it was the tab.
    EXPECT_THAT(errors, testing::Contains(HasSubstr("[LeaderboardEntry]")));
    EXPECT_THAT(errors, testing::Contains(HasSubstr("[EventAvatar]")));

    // The choice of heads, from the tab, has none chosen; picking one mends the record.
    driver.Tap(Board().closeButton->GetNode());
    driver.Wait(1);
    driver.Tap(Tab().avatarButton->GetNode());
    driver.WaitUntil([] { return Avatars().IsRequestedOrVisible(); }, "the avatar choice");
    driver.Wait(0.5f);
    EXPECT_FALSE(Avatars().currentChoice);
    // Owned heads come first, so the first child is one that can be picked.
    UI_AvatarChoice& first = *Avatars().choiceSocket->Child(0).Get<UI_AvatarChoice>();
    driver.Tap(first.selectButton->GetNode());
    driver.Tap(Avatars().confirmButton->GetNode());
    driver.Wait(0.6f);
    EXPECT_EQ(Profile().Avatar(), first.cardId);
    EXPECT_EQ(Tab().playerHeadSocket->ChildCount(), 1);
}

} // namespace
