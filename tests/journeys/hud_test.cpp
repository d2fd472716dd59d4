/*
 * Drives a launched game through its stage progress bar and its battle preparation screen, then
 * checks what the player would see: texts, active flags, run states and rectangles on the screen.
 * Small helpers reach the live HUD through the current GameController, so a Driver must have
 * launched the game before they are called. One fixture covers the progress bar; the other also
 * holds a Battlefield that sets out units before a test taps, drags or reads. The tests on several
 * screen sizes build a Driver per size instead and measure gaps between parts in canvas units.
 * Animations and layout need game time, so changes are followed by a wait before the next check.
 */
#include <gmock/gmock.h>

#include "battle/grid/grid_square.h"
#include "battle/team/team_bonus_controller.h"
#include "battle/team/team_setup_controller.h"
#include "battle/units/pawn.h"
#include "battle/world/world_controller.h"
#include "driver/battlefield.h"
#include "driver/lessons.h"
#include "driver/on_screen.h"
#include "economy/ads/game_ad_controller.h"
#include "economy/ads/game_ad_settings.h"
#include "economy/battle_pass/battle_pass_controller.h"
#include "engine/animation/animator.h"
#include "engine/text/font.h"
#include "engine/text/shaped_text.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_query.h"
#include "framework/text/set_text_core.h"
#include "game/cards/card_collection_controller.h"
#include "game/player/player_controller.h"
#include "game/root/game_controller.h"
#include "game/run/game_mode_controller.h"
#include "game/settings/game_settings.h"
#include "modes/campaign/campaign_game_mode.h"
#include "modes/campaign/campaign_level.h"
#include "modes/campaign/campaign_settings.h"
#include "services/ads/ad_service.h"
#include "support/screen_shapes.h"
#include "tutorial/tutorial_controller.h"
#include "tutorial/tutorial_focus.h"
#include "tutorial/ui_tutorial.h"
#include "ui/cards/team_bonus_widgets.h"
#include "ui/hud/battle_prep.h"
#include "ui/hud/event_setup.h"
#include "ui/hud/progression_bar.h"
#include "ui/hud/ui_hud.h"
#include "ui/kit/smart_controls.h"
#include "ui/kit/theme.h"
#include "ui/shell/ui_controller.h"
#include "ui/widgets/currency_counters.h"

namespace {

using enum CardID;

// Looked up afresh on every call, because tests that launch one game per screen size would
// otherwise keep a HUD from an earlier launch.
UI_HUD& TheHud() {
    return *GameController::Current()->uiController->hud;
}

GameModeController& RunStates() {
    return *GameController::Current()->progression;
}

CampaignGameMode& TheCampaign() {
    return *RunStates().campaignGameMode;
}

// Takes the Text on the outlet's own node if there is one, else the one found among its children.
// One of the two must exist, since the result is dereferenced without a check.
std::string ShownText(const SetTextCore& outlet) {
    const Text* text = outlet.GetNode().Get<Text>();
    return (text ? *text : *outlet.GetNode().GetInChildren<Text>()).GetText();
}

// What one slot of the progress bar shows, as plain values, so that a test can compare a whole
// slot at once and a failure prints it readably.
struct SlotLook {
    std::string number; // empty when hidden
    bool boss = false;
    bool chest = false;

    bool operator==(const SlotLook&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const SlotLook& look) {
        return out << "{" << look.number << (look.boss ? " boss" : "") << (look.chest ? " chest" : "") << "}";
    }
};

// Reads the live widgets into copies, in the bar's own order. A hidden number becomes an empty
// string even if its Text still holds an old round, so leftover text can't pass for a shown slot.
std::vector<SlotLook> Slots() {
    std::vector<SlotLook> looks;
    for (const Ref<BattleSlot>& slot : TheHud().topUI->progressionBar->BattleSlots()) {
        const bool shown = slot->roundNumberText->GetNode().IsActiveSelf();
        looks.push_back({shown ? ShownText(*slot->roundNumberText) : "", slot->bossImage->GetNode().IsActiveSelf(),
                         slot->treasureChestImage->GetNode().IsActiveSelf()});
    }
    return looks;
}

class ProgressionJourney : public testing::Test {
protected:
    ProgressionJourney() {
        driver.Launch();
        driver.WaitForGame();
    }

    Driver driver;
};

// Rounds are passed from zero but shown from one, in groups of four. Round 7 therefore lies in the
// second group, "5" to "8", with the arrow at index 3.
TEST_F(ProgressionJourney, TheSlotsShowTheRoundsOfTheStageInGroups) {
    TheCampaign().SetCurrentWorldIndex(1);
    TheCampaign().SetCurrentStageIndex(1); // ten rounds, with a boss in the last
    ASSERT_EQ(TheCampaign().ActiveStageData().stageLength, 10);
    UI_ProgressionBar& bar = *TheHud().topUI->progressionBar;
    bar.GetNode().SetActive(true); // as in a battle
    const auto numbers = [] {
        std::vector<std::string> shown;
        for (const SlotLook& look : Slots()) shown.push_back(look.number);
        return shown;
    };
    // One call of UpdateBar with what it should lead to: the four slots' numbers, empty where
    // hidden, and the arrow's index within the group.
    struct Case {
        int round;
        std::vector<std::string> numbers;
        int arrow;
    };
    // With ten rounds the last group fills two slots and hides the other two. Round 14 lies past
    // the end, so it must look like round 9, the last one: the same group, with the arrow at index
    // 1.
    for (const Case& c :
         {Case{0, {"1", "2", "3", "4"}, 0}, Case{3, {"1", "2", "3", "4"}, 3}, Case{4, {"5", "6", "7", "8"}, 0},
          Case{7, {"5", "6", "7", "8"}, 3}, Case{8, {"9", "10", "", ""}, 0}, Case{9, {"9", "10", "", ""}, 1},
          Case{14, {"9", "10", "", ""}, 1}}) {
        // The true places the arrow at once, so two steps are enough before its position is
        // compared. With false, as further down, it slides.
        bar.UpdateBar(c.round, true);
        driver.Step(2);
        EXPECT_EQ(numbers(), c.numbers) << c.round;
        EXPECT_EQ(bar.CachedArrowOffsetIndex(), c.arrow) << c.round;
        EXPECT_NEAR(bar.arrow->Position().x, bar.BattleSlots()[c.arrow]->GetNode().Position().x, 0.01f) << c.round;
    }
    // The bar still shows the group of the last case, so slot 1 is round 10, the boss's, and slot
    // 0 is round 9.
    EXPECT_TRUE(Slots()[1].boss);
    EXPECT_FALSE(Slots()[1].chest);
    EXPECT_FALSE(Slots()[0].boss);

    // The arrow stood at index 1 and round 4 is index 0 of its group, so it has one slot to
    // travel. At 0.25 seconds it must still be on its way; at 0.55 it must have arrived.
    bar.UpdateBar(4, false); // back to the left, in half a second
    driver.Wait(0.25f);
    EXPECT_GT(bar.arrow->Position().x, bar.BattleSlots()[0]->GetNode().Position().x + 0.01f);
    driver.Wait(0.3f);
    EXPECT_NEAR(bar.arrow->Position().x, bar.BattleSlots()[0]->GetNode().Position().x, 0.01f);
}

TEST_F(ProgressionJourney, StartingAnotherStageRefreshesTheSlots) {
    // Both first groups begin at round 1, so only the start of the run can tell the bar.
    GameSettings::CampaignSettings& campaign = *GameController::Current()->GameSettings().campaign;
    // Three rounds with a boss make the first group differ from that of the stage before: "1",
    // "2", "3" and a hidden slot, against "1" to "4". A bar that wasn't refreshed would still show
    // "4" in the last slot.
    campaign.worlds[0].data.stageOrder[1].stage.stageLength = 3;
    campaign.worlds[0].data.stageOrder[1].stage.isBossStage = true;
    RunStates().SetRunState(RunState::Menu);
    TheCampaign().SetCurrentStageIndex(0);
    TheHud().topUI->progressionBar->UpdateBar(0, true);
    // Makes sure that the fourth slot is in use beforehand; otherwise finding it empty at the end
    // would prove nothing.
    ASSERT_EQ(Slots()[3].number, "4");

    TheCampaign().StartWorldStage(1);
    driver.Wait(0.5f);
    EXPECT_EQ(Slots()[2], (SlotLook{"3", true, false}));
    EXPECT_EQ(Slots()[3].number, "");
}

// Two units on a field with room for three, and one on the bench.
class PreparationJourney : public testing::Test {
protected:
    // The game must be launched and the unit limit set before the Battlefield is built from both,
    // which is why the field is an optional filled here and not a plain member.
    PreparationJourney() {
        driver.Launch();
        world.unitLimit = 3;
        field.emplace(driver, world);
    }

    // Sets out a fresh preparation and gives the HUD time to settle. A test may call it again for
    // a further round. Squares with a y of -1 are on the bench.
    void SetOut(std::vector<BattlePlan::Unit> units) {
        field->SetOut({.world = world, .units = std::move(units)});
        driver.Wait(1.5f);
    }

    UI_BattlePrep& Prep() const { return *TheHud().battlePrepUI; }

    Driver driver;
    WorldData world;
    // Declared after the driver and the world it is built from, so it is destroyed before them.
    std::optional<Battlefield> field;
};

// For a holder of the pass's perks the speed button doubles the battle's speed, and says "ON" while it does.
TEST_F(PreparationJourney, TheSpeedButtonShowsWhetherTheBattleRunsDouble) {
    GameController& game = *GameController::Current();
    // Without the pass the speed button stays hidden, so the purchase has to come before the
    // preparation is set out.
    game.battlePass->HandlePremiumPurchase(false);
    driver.Wait(6); // the celebration of the pass closes itself
    SetOut({{C_Knight, Team::Player, {1, 1}}, {U_Grunt, Team::Enemy, {6, 2}}});
    UI_BattleSpeedButton& speed = *TheHud().battleSpeedButton;
    ASSERT_TRUE(speed.GetNode().IsActiveInHierarchy());
    Node* const onTag = speed.GetNode().FindDescendant("On");
    // The tag is found by its node's name. The assertion stops the test there if the name changes,
    // before the pointer is dereferenced.
    ASSERT_NE(onTag, nullptr);
    const Node& on = *onTag;
    EXPECT_FALSE(game.player->IsDoubleSpeedActive());
    EXPECT_FALSE(on.IsActiveInHierarchy());

    // The same button switches both ways, so the second tap must bring back the normal speed and
    // hide the tag. The player's state and the tag are checked together, because either could
    // change without the other.
    driver.Tap(speed.button->GetNode());
    driver.Wait(0.6f);
    EXPECT_TRUE(game.player->IsDoubleSpeedActive());
    EXPECT_TRUE(on.IsActiveInHierarchy());
    driver.Tap(speed.button->GetNode());
    driver.Wait(0.6f);
    EXPECT_FALSE(game.player->IsDoubleSpeedActive());
    EXPECT_FALSE(on.IsActiveInHierarchy());
}

TEST_F(PreparationJourney, TheCountRemindsOfBenchedHeroesAndStartBeginsTheBattle) {
    // Two heroes stand on the field and the Rogue waits on the bench, so the count reads "2/3" and
    // its animator is told to notify: there is a free place and a hero to fill it.
    SetOut({{C_Knight, Team::Player, {1, 1}},
            {C_Ranger, Team::Player, {1, 3}},
            {C_Rogue, Team::Player, {0, -1}},
            {U_Grunt, Team::Enemy, {6, 2}}});
    ASSERT_EQ(RunStates().RunState(), RunState::PreparingForBattle);
    EXPECT_TRUE(Prep().GetNode().IsActiveSelf());
    EXPECT_EQ(ShownText(*Prep().heroesPlacedText), "2/3");
    EXPECT_EQ(ShownText(*Prep().headerText), "Position Heroes!");
    EXPECT_TRUE(Prep().heroesPlacedAnimator->GetBool("Notify"));
    EXPECT_FALSE(Prep().emptyFieldText->IsActiveSelf());
    EXPECT_FALSE(TheHud().topUI->progressionBar->GetNode().IsActiveSelf());
    EXPECT_FALSE(TheHud().battleSpeedButton->GetNode().IsActiveSelf()); // no battle pass

    // Moves the Rogue from the bench to the field. The count becomes "3/3" and the reminder must
    // stop.
    field->Drag({0, -1}, {2, 2});
    driver.Wait(1);
    EXPECT_EQ(ShownText(*Prep().heroesPlacedText), "3/3");
    EXPECT_FALSE(Prep().heroesPlacedAnimator->GetBool("Notify"));

    driver.Tap("Battle");
    driver.Wait(0.5f);
    EXPECT_EQ(RunStates().RunState(), RunState::Battle);
    EXPECT_FALSE(Prep().GetNode().IsActiveSelf());
    EXPECT_TRUE(TheHud().topUI->progressionBar->GetNode().IsActiveSelf());
    EXPECT_TRUE(TheHud().round->GetNode().IsActiveSelf());
}

TEST_F(PreparationJourney, AnArenaPreparationHasItsOwnHeaderAndNoCampaignParts) {
    // The mode is switched before the units are set out, so that the preparation opens as the
    // arena's.
    RunStates().SetCurrentGameMode(GameModeType::MultiplayerEvent);
    SetOut({{C_Knight, Team::Player, {1, 1}}, {U_Grunt, Team::Enemy, {6, 2}}});
    EXPECT_EQ(ShownText(*Prep().headerText), "Start Challenge!");
    EXPECT_FALSE(Prep().content->IsActiveSelf());
    EXPECT_TRUE(TheHud().topUI->eventInfo->IsActiveSelf());
    EXPECT_EQ(ShownText(*TheHud().topUI->opponentInfoText), "None");
    const Rect rival = UiQuery::ScreenRect(*TheHud().topUI->eventInfo);
    for (const Node* other : {&Prep().headerText->GetNode(), &TheHud().topUI->mediumCurrency->GetNode(),
                              &TheHud().topUI->hardCurrency->GetNode()}) {
        EXPECT_TRUE(rival.Intersection(UiQuery::ScreenRect(*other)).IsEmpty()) << other->Name() << " meets the rival";
    }

    // The longest of the rivals' names is drawn smaller, inside the pill and beside its swords, and the pill stands a
    // gap clear of the counters' pictures, which reach a little past their ends.
    UI_TopUI& top = *TheHud().topUI;
    // Measures in the top bar's own space and not in screen pixels, so the distances below can be
    // compared with Theme::gap directly.
    const auto inTop = [&](Node& node) { return RectOf(node).BoundsIn(top.GetNode()); };
    Text& name = top.opponentInfoText->GetNode().Require<Text>();
    constexpr float rounding = 0.01f;
    for (const char* rivalName : {"None", "MellowBiscuit"}) {
        top.opponentInfoText->SetText(rivalName);
        driver.Wait(0.1f);
        const Rect pill = inTop(*top.eventInfo->FindDescendant("Opponent"));
        const Rect label = inTop(name.GetNode());
        const Rect swords = inTop(*top.eventInfo->FindDescendant("Icon"));
        EXPECT_GE(label.min.x, swords.max.x) << rivalName;
        EXPECT_GE(swords.min.x, pill.min.x) << rivalName;
        EXPECT_LE(label.max.x, pill.max.x + rounding) << rivalName;
        // The label's rectangle may fit in the pill while its letters run over the edge, so the
        // first and last glyph cells are also held against the label's own bounds.
        const TextLayout& glyphs = name.Glyphs();
        ASSERT_FALSE(glyphs.glyphs.empty());
        EXPECT_GE(glyphs.glyphs.front().cell.min.x, name.GetRect().LocalRect().min.x - rounding) << rivalName;
        EXPECT_LE(glyphs.glyphs.back().cell.max.x, name.GetRect().LocalRect().max.x + rounding) << rivalName;
        // The pill stands between the two counters, with the coin to its left and the gem to its
        // right. The gaps are measured from the pictures, not from the counters' rectangles.
        const Rect coin = inTop(*top.mediumCurrency->GetNode().FindDescendant("Icon"));
        const Rect gem = inTop(*top.hardCurrency->GetNode().FindDescendant("Icon"));
        EXPECT_GE(pill.min.x - coin.max.x, Theme::gap - rounding) << rivalName;
        EXPECT_GE(gem.min.x - pill.max.x, Theme::gap - rounding) << rivalName;
    }
    RunStates().SetCurrentGameMode(GameModeType::Campaign);
}

TEST_F(PreparationJourney, AnEmptyFieldHintsAndOffersNoStart) {
    // The only hero is on the bench, so the field counts as empty and there must be no start to
    // tap.
    SetOut({{C_Knight, Team::Player, {0, -1}}, {U_Grunt, Team::Enemy, {6, 2}}});
    EXPECT_TRUE(Prep().emptyFieldText->IsActiveSelf());
    EXPECT_FALSE(OnScreen::CanTap("Battle"));

    StartBattleButton& start = *Prep().startBattleButton;
    // Begins the cooldown before the hero is placed. That separates the two conditions: the drag
    // clears the hint about the empty field, yet the start must stay closed.
    start.SetCooldown();
    field->Drag({0, -1}, {1, 1});
    driver.Wait(1);
    EXPECT_FALSE(Prep().emptyFieldText->IsActiveSelf());
    EXPECT_FALSE(OnScreen::CanTap("Battle"));
    // Calls the handler directly, since the button can't be tapped now. The handler itself has to
    // refuse, or a click that reached it would begin the battle early.
    start.OnButtonClicked(); // during the cooldown
    EXPECT_EQ(RunStates().RunState(), RunState::PreparingForBattle);

    // Ends the cooldown by hand, so the test doesn't depend on how long it lasts.
    start.CooldownCompleted();
    driver.Wait(0.2f);
    EXPECT_TRUE(OnScreen::CanTap("Battle"));
}

TEST_F(PreparationJourney, AnExtraStarGoesToAUnitBelowThreeStars) {
    // The last number of a unit is its stars. The Knight already has three, which leaves the
    // Ranger as the one unit that can take the extra star.
    SetOut({{C_Knight, Team::Player, {1, 1}, 3}, {C_Ranger, Team::Player, {1, 3}, 1}, {U_Grunt, Team::Enemy, {6, 2}}});
    // The reference is kept through the upgrade and read afterwards, so the star must go to this
    // same pawn and not to a replacement.
    Pawn& ranger = *field->Square({1, 3}).OccupyingPawn();
    Prep().HandleExtraStarRv(AdPlacement(), true);
    // While the extra star is being given, the start is held back. It must be released once the
    // run has ended, which the long wait allows for.
    EXPECT_TRUE(Prep().startBattleButton->HideCooldown());
    driver.Wait(12);
    EXPECT_EQ(ranger.StarLevel(), 2);
    EXPECT_FALSE(Prep().IsRunningExtraStar());
    EXPECT_FALSE(Prep().startBattleButton->HideCooldown());
}

TEST_F(PreparationJourney, AnExtraStarWithNoUnitToTakeItGivesTheStartBack) {
    // The sole hero is at three stars already, so the run finds nobody to upgrade. It must end by
    // itself soon and release the start, or the player would be stuck in the preparation.
    SetOut({{C_Knight, Team::Player, {1, 1}, 3}, {U_Grunt, Team::Enemy, {6, 2}}});
    Prep().HandleExtraStarRv(AdPlacement(), true);
    driver.Wait(0.5f);
    EXPECT_FALSE(Prep().IsRunningExtraStar());
    EXPECT_FALSE(Prep().startBattleButton->HideCooldown());
    EXPECT_TRUE(OnScreen::CanTap("Battle"));
}

// With no chance to offer it, a preparation counts towards the next offer; an offer not taken rests for the round.
TEST_F(PreparationJourney, AnExtraStarOfferComesAfterPreparationsWithoutAndRestsWhenNotTaken) {
    // The lessons and the limits set below would otherwise also decide whether an offer comes.
    // With them out of the way, the count of preparations decides alone.
    CompleteShopLessons(*GameController::Current()->tutorial);
    GameAdSettingsData& ads = *TheCampaign().GameSettings().ads;
    ads.minPlayTime = 0;
    ads.extraStar.unlockAfterBattlesLost = 0;
    ads.extraStar.settings.clear();
    ads.extraStar.showAfterXBattles = 1;
    GameAdController& videos = *GameController::Current()->gameAds;
    videos.ResetExtraStarBattleCount();
    TheCampaign().CampaignLevel().SetBattleRound(1);
    // Reads the offer before starting the battle, because the preparation's page goes away with
    // it. Starting without taking the offer is what makes it count as not taken.
    const auto prepareAndStart = [&] {
        SetOut({{C_Knight, Team::Player, {1, 1}}, {U_Grunt, Team::Enemy, {6, 2}}});
        const bool offered = Prep().extraStarRvContainer->IsActiveSelf();
        field->World().StartBattle();
        driver.Wait(1);
        return offered;
    };

    // The count starts at 0 and one is needed, so the first preparation has no offer but raises
    // the count to 1. The second one then makes the offer, which uses the count up and bars
    // another for now.
    EXPECT_FALSE(prepareAndStart());
    EXPECT_TRUE(videos.ExtraStarBattleCountPassed());
    EXPECT_TRUE(prepareAndStart());
    EXPECT_FALSE(videos.ExtraStarBattleCountPassed());
    EXPECT_FALSE(videos.CanGiveExtraStar());
}

// The player's bonus comes from the team's legendary slot, the enemy's from the first legendary on its side.
TEST_F(PreparationJourney, EachSideShowsItsFirstLegendaryBonusAboveTheField) {
    UI_LegendaryBonus& bonuses = *Prep().legendaryBonus;
    // Neither side has a legendary yet, so both bonuses must be hidden. This is the baseline for
    // the checks that follow.
    SetOut({{C_Knight, Team::Player, {1, 1}}, {U_Grunt, Team::Enemy, {6, 2}}});
    EXPECT_FALSE(bonuses.playerBonus->GetNode().IsActiveInHierarchy());
    EXPECT_FALSE(bonuses.enemyBonus->GetNode().IsActiveInHierarchy());

    // The Prince is added to the collection but never set out on the field, which shows that the
    // player's bonus doesn't depend on the units standing there.
    TheCampaign().CardCollection().AddCard(L_Prince, 1);
    SetOut({{C_Knight, Team::Player, {1, 1}},
            {L_MajorCanada, Team::Enemy, {6, 1}},
            {L_Pirate, Team::Enemy, {6, 3}},
            {U_Grunt, Team::Enemy, {6, 2}}});
    field->World().teamBonus->RecalculateTeamBonus();
    driver.Wait(0.5f);
    ASSERT_TRUE(bonuses.playerBonus->GetNode().IsActiveInHierarchy());
    ASSERT_TRUE(bonuses.enemyBonus->GetNode().IsActiveInHierarchy());
    EXPECT_EQ(bonuses.playerBonus->bonusName->GetText(), "Melee heroes hit harder");
    EXPECT_EQ(bonuses.playerBonus->teamBonusText->teamBonusAmount->GetText(), "+20% Damage");
    // Two legendaries stand on the enemy's side. The expected text comes from the front of the
    // controller's own list, so the test doesn't fix which of them that is.
    const TeamBonusSource& first = field->World().teamBonus->GetTeamBonuses(Team::Enemy)->front();
    EXPECT_EQ(bonuses.enemyBonus->bonusName->GetText(), first.bonus.description);
    EXPECT_EQ(bonuses.playerBonus->headSocket->ChildCount(), 1);

    field->World().teamBonus->SetupCurrentEnemyBonus(); // again, as each round does: the head is not doubled
    driver.Wait(0.5f);
    EXPECT_EQ(bonuses.enemyBonus->headSocket->ChildCount(), 1);

    // Switches to another team card and empties its legendary slot. The player's bonus must vanish
    // while the enemy's stays, so the two sides are worked out apart.
    TeamSetupController& teams = TheCampaign().TeamSetupController();
    teams.SwitchActiveCard(TeamCardId::RareTeam);
    teams.ActiveTeamCard().legendaries.clear();
    field->World().teamBonus->RecalculateTeamBonus();
    driver.Wait(0.5f);
    EXPECT_FALSE(bonuses.playerBonus->GetNode().IsActiveInHierarchy());
    EXPECT_TRUE(bonuses.enemyBonus->GetNode().IsActiveInHierarchy());
}

// The box that a centred line's letters take, not the whole of its rectangle.
Rect LettersRect(const Text& text) {
    // Scales the preferred width from the text's own units to the screen and lays half of it on
    // either side of the middle. If a rectangle 400 units wide takes 200 pixels, a line of 100
    // units gets 25 pixels each way. The height stays that of the whole rectangle. A line that
    // isn't centred would get a wrong box.
    const Rect box = UiQuery::ScreenRect(text.GetNode());
    const float half = const_cast<Text&>(text).PreferredWidth() * box.Size().x / RectOf(text.GetNode()).Size().x / 2;
    const float middle = (box.min.x + box.max.x) / 2;
    return {{middle - half, box.min.y}, {middle + half, box.max.y}};
}

// The box that a line's ink takes on screen: the glyphs' own shapes, descenders too, with their outline and shadow.
Rect InkRect(Text& text) {
    const TextStyle& style = text.Style();
    // Stays empty until the first point is met. Starting from a default rectangle would pull the
    // box towards the origin, even where no letter reaches it.
    std::optional<Rect> ink;
    for (const PlacedGlyph& placed : text.Glyphs().glyphs) {
        // A glyph without a font has no outline to measure, so it adds nothing to the box.
        if (!placed.glyph.font) continue;
        const float outline = style.outlineWidth * placed.size;
        for (const Contour& contour : placed.glyph.font->Outline(placed.glyph.index)) {
            for (const Vector2 point : contour) {
                const Vector2 at = placed.origin + point * placed.size;
                // The outline widens the box on every side and the shadow only downwards. At size
                // 40, an outline width of 0.1 adds 4 units all round, and a shadow drop of 0.05
                // adds 2 more below, so 6 in all there.
                const Rect around{at - Vector2(outline, outline + style.shadowDrop * placed.size),
                                  at + Vector2(outline, outline)};
                ink = ink ? Rect{glm::min(ink->min, around.min), glm::max(ink->max, around.max)} : around;
            }
        }
    }
    const Rect local = text.GetRect().LocalRect();
    const Rect box = UiQuery::ScreenRect(text.GetNode());
    // Screen pixels per local unit on each axis. The ink is first measured from the local
    // rectangle's lower corner, since the local origin needn't lie there, and then scaled and
    // moved to the box on the screen.
    const Vector2 toScreen = box.Size() / local.Size();
    const Rect shape = ink.value_or(Rect{});
    return {box.min + (shape.min - local.min) * toScreen, box.min + (shape.max - local.min) * toScreen};
}

// How far a header's ink stands above a button, in canvas units: its letters hang below the line, as in "Position".
float InkGapOver(Text& header, const Node& button) {
    // Pixels per canvas unit, taken from the header's height, so that one limit holds for every
    // screen size. With 2 pixels to the unit, ink that ends 30 pixels above the button gives a gap
    // of 15. Ink that reaches below the button's top gives a negative gap.
    const float unit = UiQuery::ScreenRect(header.GetNode()).Size().y / RectOf(header.GetNode()).Size().y;
    return (InkRect(header).min.y - UiQuery::ScreenRect(button).max.y) / unit; // y grows upwards
}

// From the narrowest phones' shape to the tablets' that a wide window shows: the header, the start button, the count
// and the speed button with its "ON" tag each keep to a place of their own, and each header's ink stands a clear gap
// above its button, in the campaign and in the arena's set-up.
TEST(PreparationOnScreen, TheStripsPartsStayApartOnEveryShapeOfScreen) {
    for (const PixelSize size : everyShapeOfScreen) {
        SCOPED_TRACE(testing::Message() << size.width << "x" << size.height);
        // Belongs to this pass of the loop, so the game is taken down before the next size
        // launches its own.
        Driver driver({.size = size});
        driver.Launch();
        WorldData world;
        world.unitLimit = 3;
        Battlefield field(driver, world);
        GameController& game = *GameController::Current();
        game.battlePass->HandlePremiumPurchase(false);
        driver.Wait(6); // the celebration of the pass closes itself
        field.SetOut({.world = world, .units = {{C_Knight, Team::Player, {1, 1}}, {U_Grunt, Team::Enemy, {6, 2}}}});
        driver.Wait(1.5f);
        UI_BattleSpeedButton& speed = *TheHud().battleSpeedButton;
        // Switches the double speed on so that the "ON" tag is showing; its place could not be
        // checked fairly while it is hidden.
        driver.Tap(speed.button->GetNode());
        driver.Wait(0.6f);
        ASSERT_TRUE(game.player->IsDoubleSpeedActive());
        const Node& on = *speed.GetNode().FindDescendant("On");
        ASSERT_TRUE(on.IsActiveInHierarchy());

        const UI_BattlePrep& prep = *TheHud().battlePrepUI;
        ASSERT_EQ(ShownText(*prep.headerText), "Position Heroes!");
        EXPECT_GE(InkGapOver(*prep.headerText->GetNode().Get<Text>(), prep.startBattleButton->GetNode()), Theme::gap)
            << "the campaign's header stands on the start button";
        // Keeps the rectangles as values with a name for each, so a failure can say which two
        // parts meet. For the header the letters' box is used, as its whole rectangle is wider
        // than what is seen.
        const std::vector<std::pair<std::string, Rect>> campaign{
            {"header", LettersRect(*prep.headerText->GetNode().Get<Text>())},
            {"start", UiQuery::ScreenRect(prep.startBattleButton->GetNode())},
            {"count", UiQuery::ScreenRect(prep.heroesPlacedAnimator->GetNode())},
            {"speed", UiQuery::ScreenRect(speed.GetNode())},
            {"ON", UiQuery::ScreenRect(on)}};
        // Starting j at i + 1 compares each pair once and no part with itself: ten pairs from five
        // parts, of which the speed button and its tag are let off.
        for (std::size_t i = 0; i < campaign.size(); ++i) {
            for (std::size_t j = i + 1; j < campaign.size(); ++j) {
                if (campaign[i].first == "speed" && campaign[j].first == "ON") continue; // the tag hangs on it
                EXPECT_TRUE(campaign[i].second.Intersection(campaign[j].second).IsEmpty())
                    << campaign[i].first << " meets " << campaign[j].first;
            }
        }

        // The speed button keeps a gap under the counter above it, whose picture stands a little out past its ends:
        // the coins' while arranging, the gems' in battle.
        const auto gapUnder = [&](const Node& counter) {
            // Takes the lower of the counter's own edge and its picture's, because either may be
            // the one nearest the button. Rectangles are read at each call, so the same lambda
            // serves both while arranging and in battle.
            const Rect box = UiQuery::ScreenRect(counter);
            const Rect picture = UiQuery::ScreenRect(*counter.FindDescendant("Icon"));
            const Rect button = UiQuery::ScreenRect(speed.GetNode());
            const float unit = button.Size().y / RectOf(speed.GetNode()).Size().y;
            return (std::min(box.min.y, picture.min.y) - button.max.y) / unit; // y grows upwards
        };
        constexpr float pixel = 2; // in canvas units: the pictures are drawn to whole pixels
        EXPECT_GE(gapUnder(TheHud().topUI->mediumCurrency->GetNode()), Theme::smallGap - pixel) << "while arranging";

        // An arena challenge's preparation has a header of its own on the same strip.
        RunStates().SetCurrentGameMode(GameModeType::MultiplayerEvent);
        field.SetOut({.world = world, .units = {{C_Knight, Team::Player, {1, 1}}, {U_Grunt, Team::Enemy, {6, 2}}}});
        driver.Wait(1.5f);
        ASSERT_EQ(ShownText(*prep.headerText), "Start Challenge!");
        EXPECT_GE(InkGapOver(*prep.headerText->GetNode().Get<Text>(), prep.startBattleButton->GetNode()), Theme::gap)
            << "the challenge's header stands on the start button";

        // The arena's set-up is a separate page with its own header, button and count, so passing
        // the checks on the preparation page says nothing about it.
        RunStates().SetRunState(RunState::Event_EditSetup);
        driver.Wait(1);
        const UI_EventSetup& setup = *TheHud().eventSetup;
        ASSERT_TRUE(setup.GetNode().IsActiveSelf());
        Text& header = *setup.GetNode().FindDescendant("Header")->Get<Text>();
        ASSERT_EQ(header.GetText(), "Set Your Defence");
        const Rect confirm = UiQuery::ScreenRect(setup.button->GetNode());
        EXPECT_TRUE(LettersRect(header).Intersection(confirm).IsEmpty()) << "the header meets CONFIRM";
        EXPECT_GE(InkGapOver(header, setup.button->GetNode()), Theme::gap) << "the header stands on CONFIRM";
        EXPECT_TRUE(UiQuery::ScreenRect(setup.heroesPlacedAnimator->GetNode()).Intersection(confirm).IsEmpty())
            << "the count meets CONFIRM";

        // Back to the campaign for a real battle, where the speed button has to keep its distance
        // from the other counter.
        RunStates().SetCurrentGameMode(GameModeType::Campaign);
        field.SetOut({.world = world, .units = {{C_Knight, Team::Player, {1, 1}}, {U_Grunt, Team::Enemy, {6, 2}}}});
        driver.Wait(1.5f);
        field.World().StartBattle();
        driver.Wait(1);
        ASSERT_EQ(RunStates().RunState(), RunState::Battle);
        ASSERT_TRUE(speed.GetNode().IsActiveInHierarchy());
        EXPECT_GE(gapUnder(TheHud().topUI->hardCurrency->GetNode()), Theme::smallGap - pixel) << "in battle";
    }
}

// The start-battle lessons' cut-out goes round the button and little further: on a 3:4 screen the header stands right
// over the button, and the cut-out's rim crossed its letters.
TEST(PreparationOnScreen, TheStartLessonsCutOutLeavesTheHeaderWhole) {
    // A tall phone and a 3:4 tablet, the two ends between which the header's distance from the
    // button differs.
    for (const PixelSize size : {PixelSize{540, 1170}, PixelSize{768, 1024}}) {
        SCOPED_TRACE(testing::Message() << size.width << "x" << size.height);
        Driver driver({.size = size, .tutorial = true});
        driver.Launch();
        driver.WaitForGame();
        GameController& game = *GameController::Current();
        const auto running = [&game](std::string_view lesson) {
            // Builds a condition for WaitUntil. It keeps a view of the lesson's name and not a
            // copy, so the name must outlive the wait, as the literals below do.
            return [&game, lesson] { return game.tutorial->CurrentActiveTutrorial() == lesson; };
        };
        driver.WaitUntil(running("FTUE_RiggedCharacterSelection_1"), "the first pick");
        // The lesson may be running before its hand is up, so the card is tapped only when the
        // guide points at something.
        driver.WaitUntil([] { return OnScreen::Guide().hand.has_value(); }, "the hand on the card");
        driver.Tap("Card 2");
        driver.WaitUntil(running("FTUE_StartBattle_1"), "the start lesson");
        driver.Wait(1.5f); // the cut-out fades in
        const Image& rim = *game.uiController->tutorial->UI_focus->outline;
        ASSERT_TRUE(rim.GetNode().IsActiveInHierarchy());
        Text& header = *TheHud().battlePrepUI->headerText->GetNode().Get<Text>();
        // At 3:4 the letters' outline stands on the button itself; the rim may meet it, not the letters.
        EXPECT_LT(UiQuery::ScreenRect(rim.GetNode()).max.y, InkRect(header).min.y) // y grows upwards
            << "the cut-out crosses the header";
    }
}

TEST_F(PreparationJourney, ConfirmingTheArenaTeamReturnsToTheMenu) {
    // One hero is placed and two are benched, so the set-up must count "1/3" and remind the player
    // of the free places.
    SetOut({{C_Knight, Team::Player, {1, 1}}, {C_Rogue, Team::Player, {0, -1}}, {C_Ranger, Team::Player, {1, -1}}});
    UI_EventSetup& setup = *TheHud().eventSetup;
    // The handler is called directly in the wrong run state, and that state must survive it. Later
    // the same button, tapped during the set-up, does lead to the menu.
    setup.button->OnButtonClicked(); // outside the set-up: only a warning
    EXPECT_EQ(RunStates().RunState(), RunState::PreparingForBattle);

    RunStates().SetRunState(RunState::Event_EditSetup);
    driver.Wait(1);
    EXPECT_TRUE(setup.GetNode().IsActiveSelf());
    EXPECT_FALSE(Prep().GetNode().IsActiveSelf());
    EXPECT_EQ(ShownText(*setup.heroesPlacedText), "1/3");
    EXPECT_TRUE(setup.heroesPlacedAnimator->GetBool("Notify"));

    driver.Tap("Confirm");
    driver.Wait(0.5f);
    EXPECT_EQ(RunStates().RunState(), RunState::Menu);
    EXPECT_FALSE(setup.GetNode().IsActiveSelf());
}

} // namespace
