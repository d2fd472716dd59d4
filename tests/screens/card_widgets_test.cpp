/*
 * Tests the widgets that show cards: the card itself with its copy bar, the lootbox card that
 * turns and closes, the effects chosen by rarity, and the number that counts up. Each test builds
 * its widget under a node on the interface's canvas, feeds it data and then moves time on. Steps
 * advance the engine, but a card's own animation also needs its owner to call HandleUpdate, which
 * Tick does. Most expectations are read from the shown text or from which nodes are active.
 */
#include <gmock/gmock.h>

#include "battle/presentation/character.h"
#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "engine/text/text.h"
#include "framework/text/set_text_core.h"
#include "game/cards/card_collection_controller.h"
#include "game/cards/card_settings.h"
#include "game/cards/cards_controller.h"
#include "game/game_test.h"
#include "game/settings/game_settings.h"
#include "screens/cards/card_ui.h"
#include "screens/lootbox/lootbox_card_ui.h"
#include "screens/widgets/animated_number.h"
#include "ui/kit/kit.h"
#include "ui/shell/ui_controller.h"

namespace {

class CardWidgetsTest : public GameTest {
protected:
    // On the interface's canvas, where a hero's figure finds its sorting.
    Node& Socket() { return AddRect(Root().uiController->GetNode(), "Test", Place::Center({600, 900})); }

    CardUI& NewCard() {
        CardUI& card = AddCardUI(Socket(), "Card", Place::Center(Theme::card));
        card.Initialize(*game);
        return card;
    }

    // The owner of a widget ticks it.
    void Tick(GameBehaviour& widget, float seconds) {
        // Steps of a sixtieth of a second, so 0.6 seconds come to about 36 rounds.
        for (float passed = 0; passed < seconds; passed += 1.0f / 60) {
            Step();
            widget.HandleUpdate();
        }
    }

    static std::string TextOf(const Ref<SetTextCore>& outlet) { return outlet->GetNode().Require<Text>().GetText(); }

    // The cast is unchecked, so this may be called only while the card shows a hero; an item has
    // content of another type. The bar is looked up afresh on each call because SetData can
    // replace the content.
    static CardUI_CardAmountProgressBar& Bar(CardUI& card) {
        return *static_cast<CardUI_UnitContent*>(card.Content())->cardAmountProgressBar;
    }

    // The copies needed to go from the given level to the next one, by the card's rarity.
    std::uint32_t CardsNeeded(CardID id, int level) {
        return game->GameSettings().cardSystem->GetUpgradeCost(Card::GetRarity(id), level).cardsNeeded;
    }
};

TEST_F(CardWidgetsTest, TheCopyBarCountsTowardsTheNextLevelAndSaysWhenACardIsMaxed) {
    const CardID owned = CardID::C_Knight;
    const CardID fresh = CardID::E_Orc;
    const CardID maxed = CardID::L_Prince;
    game->CardCollection().AddCard(owned, 1);
    game->CardCollection().AddCard(maxed, 1);
    // The level is raised directly, without paying for upgrades, to the highest one for a
    // legendary card, which L_Prince is.
    game->CardCollection().EditCollectionData(maxed)->level =
        game->GameSettings().cardSystem->GetMaxCardLevel(Card::Rarity::Legendary);

    CardUI& card = NewCard();
    card.SetData(game->Cards().GetCard(maxed), nullptr, 1, 0);
    EXPECT_EQ(TextOf(Bar(card).cardAmountText), "Maxed");
    EXPECT_FALSE(Bar(card).upgradeIndicator->IsActiveSelf());

    const auto knight = game->Cards().GetCard(owned);
    const std::uint64_t has = knight->Available();
    const std::uint32_t need = CardsNeeded(owned, knight->Level());
    card.SetData(knight, nullptr, 1, 0);
    EXPECT_EQ(TextOf(Bar(card).cardAmountText), Format("{0}/{1}", has, need));
    EXPECT_FALSE(card.newCardSocket->IsActiveSelf());
    const DropResult drop{owned, 0};
    // Adding exactly the needed copies guarantees that the bar ends full, whatever the player had
    // before.
    card.SetAddedData(&drop, static_cast<int>(need), 0);
    EXPECT_TRUE(Bar(card).upgradeIndicator->IsActiveSelf());
    // Long enough for the bar to finish counting, which the next line confirms.
    Tick(card, 0.6f);
    EXPECT_FALSE(Bar(card).IsAnimating());
    EXPECT_EQ(TextOf(Bar(card).cardAmountText), Format("{0}/{1}", has + need, need));
    // The count may exceed the need, but the fill stops at 1.
    EXPECT_FLOAT_EQ(Bar(card).fillMaskImage->FillAmount(), 1);

    // A card not yet owned counts against its first level, from copies shown earlier in the same opening.
    card.SetData(game->Cards().GetCard(fresh), nullptr, 2, 1);
    EXPECT_TRUE(card.newCardSocket->IsActiveSelf());
    EXPECT_EQ(TextOf(static_cast<CardUI_UnitContent*>(card.Content())->levelText), "1");
    // The 1 copy shown earlier, the last argument, is what the bar counts, while the 2 before it
    // gives the "x2" label.
    EXPECT_EQ(TextOf(Bar(card).cardAmountText), Format("1/{0}", CardsNeeded(fresh, 1)));
    EXPECT_TRUE(card.duplicatesText->GetNode().Parent()->IsActiveSelf());
    EXPECT_EQ(TextOf(card.duplicatesText), "x2");
    EXPECT_THROW(card.SetAddedData(nullptr, 1, 0), std::invalid_argument);
}

TEST_F(CardWidgetsTest, ACardKeepsWhatItCanOfItsFrameAndContentAndAnItemNeedsItsDrop) {
    CardUI& card = NewCard();
    card.SetData(game->Cards().GetCard(CardID::C_Knight), nullptr, 1, 0);
    // These two are kept to compare addresses: an equal pointer means that the part was reused, a
    // different one that it was built anew.
    const CardUI_RarityVisuals* commonFrame = card.Visuals();
    const CardUI_ContentBase* heroContent = card.Content();
    EXPECT_FALSE(card.duplicatesText->GetNode().Parent()->IsActiveSelf());

    card.SetData(game->Cards().GetCard(CardID::C_Ranger), nullptr, 1, 0);
    // Knight and Ranger are both common, so the frame stays. The Witch is rare and needs another
    // frame, but as a hero she keeps the content.
    EXPECT_EQ(card.Visuals(), commonFrame);
    card.SetData(game->Cards().GetCard(CardID::R_Witch), nullptr, 1, 0);
    EXPECT_NE(card.Visuals(), commonFrame);
    EXPECT_EQ(card.Visuals()->Rarity(), Card::Rarity::Rare);
    EXPECT_EQ(card.Content(), heroContent);
    int figures = 0;
    // No step has run since the first hero was set, so the figures of the earlier heroes would
    // still be heard here if they arrived.
    card.oncardCharacterLoaded.AddListener(game.Get(), [&] { ++figures; });
    card.SetData(game->Cards().GetCard(CardID::R_Lancer), nullptr, 1, 0);
    Step(5);
    // Those asked for earlier found their seats gone, and were dropped.
    EXPECT_EQ(figures, 1);
    const Node& seats = *static_cast<CardUI_UnitContent*>(card.Content())->characterSocket;
    // A second child would be the figure of a hero that is no longer shown.
    EXPECT_EQ(seats.ChildCount(), 1);
    EXPECT_TRUE(seats.GetInChildren<Character>());

    const auto gems = game->Cards().GetCard(CardID::R_HC_Small);
    // The amount of an item comes from its drop, so without one there is nothing to show. With the
    // drop, its 25 is written after the sprite.
    EXPECT_THROW(card.SetData(gems, nullptr, 1, 0), std::invalid_argument);
    const DropResult drop{CardID::R_HC_Small, 25};
    card.SetData(gems, &drop, 1, 0);
    EXPECT_NE(card.Content(), heroContent);
    EXPECT_EQ(TextOf(static_cast<CardUI_ItemContent*>(card.Content())->amountText), "<sprite=1>25");
    EXPECT_FALSE(card.newCardSocket->IsActiveSelf());
    // A drop does not make up for a missing card.
    EXPECT_THROW(card.SetData(nullptr, &drop, 1, 0), std::invalid_argument);
}

TEST_F(CardWidgetsTest, TheLootboxCardHurriesOnTheFirstTapAndClosesOnTheNext) {
    LootboxCardUI& widget = AddLootboxCardUI(Socket());
    widget.Initialize(*game);
    const DropResult drop{CardID::E_Orc, 0};
    widget.SetData(game->Cards().GetCard(drop.id), &drop, 1, 0);
    Step();
    widget.OnClick();
    EXPECT_EQ(widget.State(), LootboxCardUI::VisualState::Revealing);
    // The first tap does not skip the reveal; it speeds up the animation, so that three more steps
    // are enough to finish it.
    EXPECT_EQ(widget.animator->GetFloat("RevealSpeed"), widget.hurryUpSpeed);
    Step(3);
    EXPECT_EQ(widget.State(), LootboxCardUI::VisualState::RevealedIdle);
    widget.OnClick();
    // Closing is animated too, so the state is checked after half a second.
    Run(0.5f);
    EXPECT_EQ(widget.State(), LootboxCardUI::VisualState::Closed);
    EXPECT_FALSE(widget.IsSpawning());

    // A card shown in place of another before it turned counts up its own copies only.
    widget.SetData(game->Cards().GetCard(drop.id), &drop, 5, 0);
    const DropResult other{CardID::C_Knight, 0};
    const auto knight = game->Cards().GetCard(other.id);
    // No time passes between the two calls, so the Orc's 5 copies are still uncounted. They must
    // not leak into the Knight's bar, which ends at what the player has plus 1.
    widget.SetData(knight, &other, 1, 0);
    Tick(widget, 3);
    const auto& bar = *static_cast<CardUI_UnitContent*>(widget.front->Content())->cardAmountProgressBar;
    // A card not yet owned can have a level below 1, and its bar counts against the first level.
    EXPECT_EQ(TextOf(bar.cardAmountText),
              Format("{0}/{1}", knight->Available() + 1, CardsNeeded(other.id, std::max(knight->Level(), 1))));
}

TEST_F(CardWidgetsTest, ARarityWithoutEffectFallsBackOnlyWhenAllowed) {
    Node& socket = Socket();
    ParticleDefinition definition = Flourishes::SparkBurst();
    // With this on, the systems could start by themselves and hide whether Play chose them.
    definition.playOnAwake = false;
    ParticleSystem& common = Kit::Particles(socket, definition);
    ParticleSystem& epic = Kit::Particles(socket, definition);
    Step();

    struct Case {
        bool fallBack;
        Card::Rarity rarity;
        bool commonPlays;
        bool epicPlays;
    };
    // Only common and epic have an effect. With the fallback, Legendary drops to epic and Rare to
    // common, the nearest lower one that is set, and None also ends at common. Without it, Rare
    // plays nothing, while Epic plays its own.
    const Case cases[] = {
        {true, Card::Rarity::Legendary, false, true}, {true, Card::Rarity::Rare, true, false},
        {false, Card::Rarity::Rare, false, false},    {false, Card::Rarity::Epic, false, true},
        {true, Card::Rarity::None, true, false},
    };
    for (const Case& test : cases) {
        // Both are emptied and stopped before each case, or an effect from the case before would
        // still count as playing.
        common.Clear();
        common.Stop();
        epic.Clear();
        epic.Stop();
        ParticleRarity{.fallBackIfNotSet = test.fallBack, .common = common, .epic = epic}.Play(test.rarity);
        EXPECT_EQ(common.IsPlaying(), test.commonPlays) << EnumName(test.rarity) << test.fallBack;
        EXPECT_EQ(epic.IsPlaying(), test.epicPlays) << EnumName(test.rarity) << test.fallBack;
    }
}

TEST_F(CardWidgetsTest, AnAnimatedNumberWritesEachNewStepOfItsCountOnce) {
    Text& label = Kit::Label(Socket(), "Rating", Place::Center({400, 100}), "");
    auto& number = label.GetNode().Add<AnimatedNumber>();
    number.linkTo = Kit::Outlet(label);
    int changes = 0;
    number.onComplete.AddListener(game.Get(), [&] { ++changes; });

    number.StartLerp(100, 200);
    // Halfway from 100 to 200 is 150. At 0.999 the value 199.9 is cut to 199, not rounded up, and
    // a progress of 2 is held at the end value.
    const std::pair<float, std::string> steps[] = {{0.5f, "150"}, {0.5f, "150"}, {0.999f, "199"}, {2, "200"}};
    for (const auto& [progress, shown] : steps) {
        number.lerp = progress;
        Step();
        EXPECT_EQ(label.GetText(), shown);
    }
    // Four steps give three changes, because the repeated 0.5 shows the same number. The listener
    // is thus called for each new number, not just at the end.
    EXPECT_EQ(changes, 3);

    // The end value does not fit in a signed 32-bit integer, so this checks that the count is kept
    // in 64 bits. Half of it is 1,500,000,000, shown in a shortened form.
    number.StartLerp(std::int64_t{0}, std::int64_t{3'000'000'000});
    number.lerp = 0.5f;
    Step();
    EXPECT_THAT(label.GetText(), testing::HasSubstr("1.5"));
    number.StartLerp(AnimatedNumber::Update());
    // An update with nothing to count switches the component off.
    EXPECT_FALSE(number.IsEnabled());
}

} // namespace
