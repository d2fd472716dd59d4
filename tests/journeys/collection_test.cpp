/*
 * Drives the collection tab of a launched game through taps and waits, then compares what is on
 * screen with the card and currency state behind it. Most tests set up a hero the player does not
 * own, by adding copies and where needed marking its unlock as seen, before they open the tab and
 * tap its row. The detail page, the level-up card and the skin and star reward widgets are then
 * read through the running game's controllers. Balances are noted just before a purchase, so that
 * each check afterwards is an exact difference.
 */
#include "screens/collection/collection.h"

#include <gmock/gmock.h>

#include "battle/units/unit_type.h"
#include "driver/driver.h"
#include "driver/on_screen.h"
#include "engine/format/format.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/text.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_query.h"
#include "framework/text/set_text_core.h"
#include "game/cards/card_asset_database.h"
#include "game/cards/card_collection_controller.h"
#include "game/cards/card_settings.h"
#include "game/cards/cards_controller.h"
#include "game/cards/unit_card.h"
#include "game/currencies/currency.h"
#include "game/root/game_controller.h"
#include "game/run/game_mode_controller.h"
#include "game/settings/game_settings.h"
#include "modes/campaign/campaign_settings.h"
#include "screens/collection/character_stats.h"
#include "screens/collection/collection_detail.h"
#include "screens/collection/unit_skins.h"
#include "screens/widgets/ui_character_head.h"
#include "ui/kit/smart_controls.h"
#include "ui/menu/main_menu.h"
#include "ui/pages/ui_page_controller.h"
#include "ui/shell/ui_controller.h"

namespace {

// Brings a fresh game to the menu for each test. The helpers look everything up from the current
// game at each call and hold nothing themselves, so they are usable only after the launch in the
// constructor.
class CollectionJourney : public testing::Test {
protected:
    CollectionJourney() {
        driver.Launch();
        driver.WaitForGame();
        Ui().GameMode().SetRunState(RunState::Menu);
        driver.Wait(1);
    }

    static UIController& Ui() { return *GameController::Current()->uiController; }
    // The cast is to a reference, so a collect menu of another type throws here instead of handing
    // a null on to the tests.
    static UI_Collection& Tab() { return dynamic_cast<UI_Collection&>(*Ui().mainMenu->collectMenu); }
    static UIPage_CollectionDetail& Detail() { return *Ui().uiPages->collectionDetail; }

    // In world units: the tallest of the head's pictures.
    static float DrawnHeight(const UI_CharacterHead& head) {
        // Local height times world scale makes heads under differently scaled parents comparable.
        // A head without pictures gives 0, which fails the lower bound where this is used.
        float tallest = 0;
        for (const Ref<SpriteRenderer>& image : head.images) {
            tallest = std::max(tallest, image->LocalBounds().Height() * image->GetNode().WorldScale().y);
        }
        return tallest;
    }

    static Color Tint(const UI_CharacterHead& head) { return head.images.at(0)->color; }
    static UIPage_CharacterStats& Stats() { return *Ui().uiPages->characterStats; }

    // Takes the first asset with a nonzero card ID that the collection lacks. The answer depends
    // on what is owned at the time: after AddCard a second call would pick another hero, so tests
    // call it once and keep the reference.
    static const UnitAsset& UnownedHero() {
        for (const UnitAsset* unit : Ui().CardDatabase().GetAllUnitAssets()) {
            if (unit->cardID != CardID{0} && !Ui().CardCollection().HasCard(unit->cardID)) return *unit;
        }
        throw std::logic_error("every hero is owned");
    }

    void OpenTab() {
        driver.Tap("Collection");
        driver.Wait(1);
    }

    // Scrolls the row into place first, since the tap goes to where its button is. The ASSERT
    // leaves only this helper, not the test that called it, so callers check the page's state
    // themselves.
    void TapRow(CardID id) {
        Tab().TeleportToCard(id);
        driver.Wait(0.3f);
        CollectionItem* item = Tab().GetCardItem(id);
        ASSERT_NE(item, nullptr);
        driver.Tap(item->SelectButton()->GetNode());
        driver.Wait(0.6f);
    }

    Driver driver;
};

TEST_F(CollectionJourney, AHeroObtainedLaterIsListedAndItsUnlockPlaysOnceBeforeItsNumbersShow) {
    // A hero of the last world, which is listed only once owned.
    auto& hero = const_cast<UnitAsset&>(UnownedHero());
    // The asset is changed in place, so its own value is kept here and put back as the last step.
    const int world = hero.worldToBeat;
    hero.worldToBeat = Ui().GameSettings().campaign->WorldCount();
    OpenTab();
    EXPECT_EQ(Tab().GetCardItem(hero.cardID), nullptr);

    driver.Tap("Worlds");
    driver.Wait(1);
    // The card arrives while another tab is open, and the row is looked up afresh after the next
    // show, as the lookup before it found none.
    Ui().CardCollection().AddCard(hero.cardID, 1);
    OpenTab();
    CollectionItem* item = Tab().GetCardItem(hero.cardID);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->IsLocked(), LockType::None);
    // Among the owned heroes: every row before it is owned.
    for (const Ref<CollectionItem>& row : Tab().Items()) {
        if (row.Get() == item) break;
        EXPECT_TRUE(row->IsOwned());
    }

    TapRow(hero.cardID);
    ASSERT_TRUE(Detail().IsVisible());
    EXPECT_TRUE(OnScreen::ShowsText(hero.Name()));
    EXPECT_TRUE(Detail().IsBusy());
    driver.Tap("Close"); // refused while the chains come off
    driver.Wait(0.3f);
    EXPECT_TRUE(Detail().IsVisible());
    driver.WaitUntil([] { return !Detail().IsBusy(); }, "the unlock to end", 4);
    EXPECT_TRUE(Detail().statistics->GetNode().IsActiveInHierarchy());
    EXPECT_TRUE(Ui().Cards().GetUnitCard(hero.cardID, false)->HasSeenUnlock());

    driver.Tap("Close");
    driver.Wait(1);
    EXPECT_FALSE(Detail().IsRequestedOrVisible());
    // The second visit takes the other path: the unlock is already marked as seen, so the page is
    // idle and shows its numbers at once.
    TapRow(hero.cardID);
    EXPECT_FALSE(Detail().IsBusy()); // seen once is enough
    EXPECT_TRUE(Detail().statistics->GetNode().IsActiveInHierarchy());
    hero.worldToBeat = world;
}

TEST_F(CollectionJourney, ClosingDuringTheUnlockLeavesThePageFreeToCloseForTheNextHero) {
    const UnitAsset& hero = UnownedHero();
    Ui().CardCollection().AddCard(hero.cardID, 1);
    OpenTab();
    TapRow(hero.cardID);
    ASSERT_TRUE(Detail().IsBusy());
    // A tap on Close is refused while the unlock plays, so this call is what ends the page midway.
    // The busy state must go with it, or the next hero's page could not be closed either.
    Detail().CloseQuickly(); // as on the way to the shop
    driver.Wait(1);
    EXPECT_FALSE(Detail().IsBusy());
    Tab().ShowContent(true);

    const CardID other = Tab().Items().front()->ID();
    TapRow(other);
    ASSERT_TRUE(Detail().IsVisible());
    // The first row may be a hero whose own unlock now plays, and then Close would rightly be
    // refused. Closing is therefore checked only on an idle page.
    if (!Detail().IsBusy()) {
        driver.Tap("Close");
        driver.Wait(1);
        EXPECT_FALSE(Detail().IsRequestedOrVisible());
    }
}

// Whether something opaque of the page lies over that point of the screen.
bool CoveredBy(const Node& page, Vector2 point) {
    // Opacity is the graphic's inherited alpha times its own colour's: 1 × 1 passes, while 1 ×
    // 0.95 does not. The point is tested against the graphic's whole rectangle.
    return std::ranges::any_of(UiQuery::VisibleGraphics(), [&](const UiQuery::VisibleGraphic& visible) {
        return visible.graphic->GetNode().IsInside(page) && visible.rect.Contains(point) &&
               visible.alpha * visible.graphic->GetColor().a > 0.99f;
    });
}

// The level-up card shows alone: the hero's page under it, with the same name and figure, does not show around it.
TEST_F(CollectionJourney, TheLevelUpCardHidesTheHerosPageWhileItCountsUp) {
    const UnitAsset& hero = UnownedHero();
    Ui().CardCollection().AddCard(hero.cardID, 1);
    // Without this the page would open busy with the unlock instead of being ready for an upgrade.
    Ui().CardCollection().SetUnlockSeen(hero.cardID);
    const UnitCard& card = *Ui().Cards().GetUnitCard(hero.cardID, false);
    const auto& cost = Ui().GameSettings().cardSystem->GetUpgradeCost(hero.Rarity(), card.Level());
    Ui().CardCollection().AddCard(hero.cardID, cost.cardsNeeded + 3);
    Ui().MediumCurrency().Gain(cost.cost.ToInt() + 7, "Test");
    OpenTab();
    TapRow(hero.cardID);
    const Node& window = *Detail().GetNode().FindDescendant("Window");
    // Both rectangles are measured before the upgrade is tapped, while the detail page is the one
    // on show.
    const Rect detail = UiQuery::ScreenRect(window);
    const Rect title = UiQuery::ScreenRect(*window.FindDescendant("Title"));

    ASSERT_TRUE(OnScreen::CanTap("UpgradeButton"));
    driver.Tap("UpgradeButton");
    driver.Wait(0.4f); // it has popped up, and counts up for a while yet
    ASSERT_TRUE(Stats().IsRequestedOrVisible());
    // Keeps the sample points off the very edge. For a window from (40, 100) to (500, 900) the
    // corners tried are (52, 112), (488, 888), (52, 888) and (488, 112), besides the middle of the
    // title.
    constexpr float inside = 12;
    for (const Vector2 point : {title.Center(), detail.min + Vector2(inside), detail.max - Vector2(inside),
                                Vector2(detail.min.x + inside, detail.max.y - inside),
                                Vector2(detail.max.x - inside, detail.min.y + inside)}) {
        EXPECT_TRUE(CoveredBy(Stats().GetNode(), point)) << point.x << ", " << point.y;
    }

    // The rays that the card is shown with still stand round it, over the backdrop rather than hidden behind it.
    const std::vector<UiQuery::VisibleGraphic> seen = UiQuery::VisibleGraphics(); // back to front
    const auto backdrop = std::ranges::find_if(seen, [&](const UiQuery::VisibleGraphic& visible) {
        const Node& node = visible.graphic->GetNode();
        return node.Name() == "Backdrop" && node.IsInside(Stats().GetNode());
    });
    ASSERT_NE(backdrop, seen.end());
    const Rect levelUp = UiQuery::ScreenRect(*Stats().GetNode().FindDescendant("Window"));
    // The search starts at the backdrop in a list that runs back to front, so rays drawn behind it
    // do not count. They must also be wider than the card's window, or they would be hidden by it.
    EXPECT_TRUE(std::any_of(backdrop, seen.end(), [&](const UiQuery::VisibleGraphic& visible) {
        return visible.graphic->GetNode().Name() == "Beams" && visible.rect.Width() > levelUp.Width();
    })) << "no rays round the card";
}

TEST_F(CollectionJourney, AnUpgradeBumpsLevelThenDamageThenHealthAndPaysCoinsAndCopiesOnce) {
    const UnitAsset& hero = UnownedHero();
    Ui().CardCollection().AddCard(hero.cardID, 1);
    Ui().CardCollection().SetUnlockSeen(hero.cardID);
    UnitCard& card = *Ui().Cards().GetUnitCard(hero.cardID, false);
    const int level = card.Level();
    // The cost is looked up for the level before the upgrade; the price is copied below, ahead of
    // the tap that raises the level.
    const auto& cost = Ui().GameSettings().cardSystem->GetUpgradeCost(hero.Rarity(), level);
    Ui().CardCollection().AddCard(hero.cardID, cost.cardsNeeded + 3);
    const std::int64_t price = cost.cost.ToInt();
    Ui().MediumCurrency().Gain(price + 7, "Test");
    // Coins and copies are read after both gains, so the differences at the end come from the
    // upgrade alone.
    const std::int64_t coins = Ui().MediumCurrency().Current();
    const std::uint64_t copies = card.Available();

    OpenTab();
    TapRow(hero.cardID);
    ASSERT_TRUE(OnScreen::CanTap("UpgradeButton"));
    driver.Tap("UpgradeButton");
    // Short enough that the card still shows the old level although the upgrade has already been
    // applied: the count-up is display only.
    driver.Wait(0.1f);
    ASSERT_TRUE(Stats().IsRequestedOrVisible());
    EXPECT_EQ(card.Level(), level + 1);

    // Each value turns to its new number in its turn: level, then damage, then health.
    const auto shown = [](const Ref<SetTextCore>& outlet) { return outlet->GetNode().Require<Text>().GetText(); };
    const std::string newDamage = Format("{0:0}", card.GetDamage(level + 1, 1));
    const std::string newHealth = Format("{0:0}", card.GetHealth(level + 1, 1));
    EXPECT_EQ(shown(Stats().levelText), std::to_string(level));
    // One digit for each value, 1 once it shows its new number. With the level turned and the
    // other two still old, this gives "100".
    const auto state = [&] {
        return std::to_string(shown(Stats().levelText) == std::to_string(level + 1)) +
               std::to_string(shown(Stats().damageText) == newDamage) +
               std::to_string(shown(Stats().healthText) == newHealth);
    };
    std::vector<std::string> order{state()};
    driver.Tap(Vector2{270, 1100}); // a tap hurries it along, and pays nothing more
    // Samples once per sixtieth of a second and records only changes. Two values turning within
    // one sample would skip a step, such as "000" straight to "110", and fail the comparison
    // below.
    while (Stats().IsRequestedOrVisible()) {
        const std::string now = state();
        if (order.back() != now) order.push_back(now);
        driver.Wait(1.0f / 60);
        // Ends the loop if the values flicker back and forth instead of settling.
        ASSERT_LT(order.size(), 10u);
    }
    EXPECT_THAT(order, testing::ElementsAre("000", "100", "110", "111"));
    EXPECT_EQ(Ui().MediumCurrency().Current(), coins - price);
    EXPECT_EQ(card.Available(), copies - cost.cardsNeeded);
    EXPECT_EQ(card.Level(), level + 1);

    // The detail page shows the new level once the count-up has gone.
    driver.Wait(0.5f);
    EXPECT_TRUE(Detail().IsVisible());
    EXPECT_EQ(shown(Detail().statistics->progress->levelText), std::to_string(level + 1));
}

TEST_F(CollectionJourney, ABoughtSkinIsPaidOnceAndWornAndAStarRewardIsClaimedOnce) {
    const UnitAsset& hero = UnownedHero();
    ASSERT_TRUE(hero.HasSkins());
    Ui().CardCollection().AddCard(hero.cardID, 1);
    Ui().CardCollection().SetUnlockSeen(hero.cardID);
    UnitCard& card = *Ui().Cards().GetUnitCard(hero.cardID, false);
    ASSERT_TRUE(card.SetStarVariantSeen(2)); // made in battle
    int equippedEvents = 0;
    // Listening starts before the page is opened, so an equip event raised by merely showing or
    // browsing skins would also be counted and break the check for exactly one.
    Detail().skins->onSkinEquipped.AddListener([&](CardID) { ++equippedEvents; });

    OpenTab();
    TapRow(hero.cardID);
    UI_UnitSkins& skins = *Detail().skins;
    ASSERT_TRUE(skins.GetNode().IsActiveInHierarchy());
    ASSERT_EQ(std::ssize(skins.characterHeads), std::ssize(hero.characterSkins));
    for (const auto& [index, head] : skins.characterHeads) {
        SCOPED_TRACE(index);
        ASSERT_TRUE(head);
        Node& slot = skins.headSkinSlotParent->Child(index);
        // Brings the slot to the same world units as the head. A slot 90 high at scale 0.5
        // measures 45, so its head must be taller than 15 and lower than 67.5.
        const float slotHeight = RectOf(slot).Height() * slot.WorldScale().y;
        EXPECT_GT(DrawnHeight(*head), slotHeight / 3) << "a head fills its slot";
        EXPECT_LT(DrawnHeight(*head), slotHeight * 1.5f);
    }
    EXPECT_EQ(Tint(*skins.characterHeads.at(0)), UI_CharacterHead::unlockedColor) << "the worn skin";
    EXPECT_EQ(Tint(*skins.characterHeads.at(1)), UI_CharacterHead::notSelectedColor);
    driver.Tap("SkinRight");
    driver.Wait(0.6f);
    ASSERT_EQ(skins.CurrentSkinIndex(), 1);
    EXPECT_EQ(Tint(*skins.characterHeads.at(0)), UI_CharacterHead::notSelectedColor);
    EXPECT_EQ(Tint(*skins.characterHeads.at(1)), UI_CharacterHead::unlockedColor);
    EXPECT_FALSE(OnScreen::CanTap("Equip"));
    // Read only after the step to the right, because it is the price of the skin now on show.
    const std::int64_t price = skins.currentSkinPrice;
    ASSERT_GT(price, 0);
    Ui().HardCurrency().Gain(price + 3, "Test");
    const std::int64_t gems = Ui().HardCurrency().Current();
    driver.Tap("BuySkin");
    driver.Wait(0.6f);
    EXPECT_EQ(Ui().HardCurrency().Current(), gems - price);
    EXPECT_TRUE(card.HasSkin(1));
    // Buying also puts the skin on; no separate tap on Equip is made.
    EXPECT_EQ(card.CurrentSkinIndex(), 1);
    EXPECT_EQ(equippedEvents, 1);
    EXPECT_FALSE(OnScreen::CanTap("BuySkin"));

    // The two-star reward: its chains come off, then it pays once however often it is tapped.
    UI_UnitStarVariantEntry& two = *Detail().starVariants->starVariants.front();
    // Both conditions matter: a reward can be due while its entry is still animating.
    driver.WaitUntil([&] { return two.CanClaim() && !two.IsBusy(); }, "the reward to be offered", 4);
    EXPECT_FALSE(Detail().starVariants->starVariants.back()->CanClaim());
    const std::int64_t before = Ui().HardCurrency().Current();
    driver.Tap(two.claimButton->GetNode());
    driver.Wait(0.2f);
    // The button may have gone after the first claim, so it is aimed at again and tapped only if a
    // position is found. The balance below must rise by a single reward either way.
    if (const TapTarget again = OnScreen::Aim(two.claimButton->GetNode()); again.position) driver.Tap(*again.position);
    driver.Wait(2);
    EXPECT_EQ(Ui().HardCurrency().Current(), before + Ui().GameSettings().starVariants.StarLevel2Reward);
    EXPECT_TRUE(card.HasClaimedStarVariantReward(2));
    EXPECT_TRUE(two.claimedState->IsActiveSelf());
}

TEST_F(CollectionJourney, FiltersShowOneRarityOrTypeAndAllBringsEveryRowBackAfterAnotherShow) {
    OpenTab();
    driver.Tap("Worlds");
    driver.Wait(1);
    OpenTab(); // the filters are set up again at every show
    // Filtered rows stay in the tab's list and are only switched off, so the active flag tells
    // what is shown.
    const auto shownRows = [] {
        std::vector<CollectionItem*> rows;
        for (const Ref<CollectionItem>& item : Tab().Items()) {
            if (item->GetNode().IsActiveSelf()) rows.push_back(item.Get());
        }
        return rows;
    };
    const struct {
        std::string_view button;
        std::function<bool(const CollectionItem&)> belongs;
    } cases[] = {
        {"FilterLegendary", [](const CollectionItem& row) { return row.Rarity() == Card::Rarity::Legendary; }},
        {"FilterRare", [](const CollectionItem& row) { return row.Rarity() == Card::Rarity::Rare; }},
        {"FilterRanged", [](const CollectionItem& row) { return row.Type() == UnitType::Ranged; }},
    };
    for (const auto& [button, belongs] : cases) {
        driver.Tap(button);
        driver.Wait(0.6f);
        const std::vector<CollectionItem*> rows = shownRows();
        EXPECT_FALSE(rows.empty()) << button;
        for (const CollectionItem* row : rows) EXPECT_TRUE(belongs(*row)) << button << " " << row->Asset->Name();
        // Exactly the tapped button may be lit: for "FilterRare" the highlight is expected on for
        // the option named Rare and off for the others.
        for (const Ref<CollectionFilterButton>& filter : Tab().filterButtons) {
            EXPECT_EQ(filter->activeHighlight->IsActiveSelf(), "Filter" + EnumName(filter->sortingOption) == button);
        }
    }
    driver.Tap("FilterAll");
    driver.Wait(0.6f);
    EXPECT_EQ(shownRows().size(), Tab().Items().size());
}

// Needs no running game, as the price text comes from a static function. 9999 and 10000 stand on
// either side of the limit.
TEST(UpgradePrice, FiveDigitsOrMoreTakeTheShortFormWithoutSurroundingBlanks) {
    EXPECT_EQ(UI_UnitUpgrade::GetPriceString(9999), "9999");
    for (const int price : {10000, 123456, 2000000}) {
        const std::string text = UI_UnitUpgrade::GetPriceString(price);
        EXPECT_NE(text, std::to_string(price));
        // Must stop the test here, since front() and back() are undefined on an empty string.
        ASSERT_FALSE(text.empty());
        EXPECT_NE(text.front(), ' ');
        EXPECT_NE(text.back(), ' ');
    }
}

} // namespace
