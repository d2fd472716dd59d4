/*
 * Checks the small parts around picking a hero: bonus percentages, the figure on a card, the trait
 * display with its page, and the page that celebrates a merge. The fixture launches a game and
 * picks the first hero, then the tests fill the first card directly or push raw touches and let
 * frames pass. Only the percentage test needs no running game.
 */
#include <gmock/gmock.h>

#include "battle/presentation/character.h"
#include "battle/traits/trait_type.h"
#include "engine/format/format.h"
#include "game/cards/card_asset_database.h"
#include "game/game_test.h"
#include "ui/cards/stats_card.h"
#include "ui/cards/team_bonus_widgets.h"
#include "ui/pages/ui_page_controller.h"
#include "ui/pick/character_selection_page.h"
#include "ui/reveal/new_merge_page.h"
#include "ui/traits/trait_display.h"
#include "ui/traits/trait_info_page.h"

namespace {

using enum CardID;

// The widgets of the pick, with the first hero of the new game's run already picked.
class PickWidgets : public GameTest {
protected:
    void SetUp() override {
        Launch();
        PickFirstHero();
    }

    UIPageController& Pages() { return game->UIPages(); }
    UI_StatsCard& Card() { return *Pages().characterSelection->buttons[0]; }

    // Inactive figures count too, so a stale figure that was merely hidden would still be found.
    int Figures(const UI_StatsCard& card) {
        return static_cast<int>(card.characterSpot->GetAllInChildren<Character>(Search::IncludeInactive).size());
    }

    // Each action gets a frame of its own, so a press and its release never reach the page in the
    // same step.
    void Touch(RawPointerEvent::Action action) {
        platform.Input().Push(RawPointerEvent{action, 270, 900});
        Step();
    }
};

TEST(TeamBonusPercent, KeepsTheDigitsOfTheFloatAndNoneOfItsNoise) {
    // As a double, 0.15f is about 0.150000006, so a plain multiplication by 100 would miss 15. The
    // half in 12.5 must survive the rounding.
    EXPECT_EQ(UI_TeamBonusText::Percent(0.15f), 15);
    EXPECT_EQ(UI_TeamBonusText::Percent(0.2f), 20);
    EXPECT_EQ(UI_TeamBonusText::Percent(0.125f), 12.5);
    EXPECT_EQ(Format("{0}", UI_TeamBonusText::Percent(0.07f)), "7");
}

TEST_F(PickWidgets, AFigureThatArrivesAfterTheCardMovedOnIsDropped) {
    Card().GetNode().SetActive(true);
    Card().FillBasicInfo(C_Knight, 1);
    // Filled again before a frame has passed, so the knight's figure is still on its way when the
    // card turns to the ranger. Only the ranger's may stay.
    Card().FillBasicInfo(C_Ranger, 2);
    Run(0.5f);
    EXPECT_EQ(Figures(Card()), 1);
    ASSERT_TRUE(Card().SpawnedCharacter());
    EXPECT_EQ(Card().GetCardID(), C_Ranger);

    // A hero outside the collection leaves the card empty, and says so.
    Card().FillBasicInfo(L_Prince, 1);
    Run(0.5f);
    EXPECT_EQ(Figures(Card()), 0);
    EXPECT_EQ(TakeLoggedErrors().size(), 1u);
}

TEST_F(PickWidgets, ATraitPageClosesOnceAndADisplayWithoutATraitStillExplainsTheLastOne) {
    UIPage_TraitInfo& info = *Pages().traitInfo;
    TraitDisplay& display = *Card().traitDisplay;
    const TraitType trait = game->CardDatabase().GetUnit(R_Witch)->trait;
    ASSERT_NE(trait, TraitType::None);

    display.SetTrait(trait);
    // Clearing the trait hides the display but does not forget the trait, which is why the click
    // below still opens its page.
    display.SetTrait(TraitType::None);
    EXPECT_FALSE(display.GetNode().IsActiveSelf());
    display.OnButtonClicked();
    Step();
    EXPECT_TRUE(info.IsInfoStack());
    EXPECT_EQ(info.traitDisplay->CurrentType(), trait);
    Pages().OpenTraitInfo(trait); // up already: nothing more is stacked
    EXPECT_EQ(Pages().GetModalCount(), 1);

    info.ClosePage();
    // The second call comes while the page is already closing and must change nothing.
    info.ClosePage();
    Run(0.5f);
    EXPECT_FALSE(info.IsRequestedOrVisible() || Pages().IsShowingPage());
}

TEST_F(PickWidgets, ANewMergeIgnoresTouchesInItsFirstSecondAndClosesOnOneAfter) {
    const UnitAsset& ranger = *game->CardDatabase().GetUnit(C_Ranger);
    Pages().OpenNewMerge(ranger, 3);
    UIPage_NewMerge& page = *Pages().newMerge;
    EXPECT_TRUE(page.willShow);
    for (int frame = 0; frame < 300 && !page.IsVisible(); ++frame) Step();
    ASSERT_TRUE(page.IsVisible());
    EXPECT_FALSE(page.willShow);
    EXPECT_EQ(std::ranges::count_if(page.stars, [](const Ref<Node>& star) { return star->IsActiveSelf(); }), 3);

    Touch(RawPointerEvent::Action::Down);
    // The release falls about 0.5 seconds after the page became visible, and the check 0.4 later,
    // at 0.9, finds it still up. Another 0.3 brings the next tap to 1.2 seconds, past the first
    // second.
    Run(0.5f);
    Touch(RawPointerEvent::Action::Up);
    Run(0.4f);
    EXPECT_TRUE(page.IsRequestedOrVisible());
    Run(0.3f);
    Touch(RawPointerEvent::Action::Down);
    Touch(RawPointerEvent::Action::Up);
    Run(0.5f);
    EXPECT_FALSE(page.IsRequestedOrVisible());
}

TEST_F(PickWidgets, ANewMergeUnderAnotherPageCountsNoTouchAndClosesOnceOnTopAgain) {
    Pages().OpenNewMerge(*game->CardDatabase().GetUnit(C_Ranger), 2);
    UIPage_NewMerge& page = *Pages().newMerge;
    for (int frame = 0; frame < 300 && !page.IsVisible(); ++frame) Step();
    // Gets past the second in which touches are ignored, so that only the trait page on top can
    // explain why the next tap does nothing.
    Run(1.2f);
    Pages().OpenTraitInfo(game->CardDatabase().GetUnit(R_Witch)->trait);
    Step();
    Touch(RawPointerEvent::Action::Down);
    Touch(RawPointerEvent::Action::Up);
    Run(1);
    EXPECT_TRUE(page.IsRequestedOrVisible());

    Pages().traitInfo->ClosePage();
    Run(1);
    ASSERT_TRUE(page.IsInfoStack()) << "the touch made while it was beneath counted";
    // A new press and release is needed once the page is on top again; the earlier pair is not
    // remembered.
    Touch(RawPointerEvent::Action::Down);
    Touch(RawPointerEvent::Action::Up);
    Run(0.5f);
    EXPECT_FALSE(page.IsRequestedOrVisible() || Pages().IsShowingPage());
}

} // namespace
