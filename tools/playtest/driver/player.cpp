#include "driver/player.h"

#include "battle/grid/dynamic_grid.h"
#include "battle/grid/grid_square.h"
#include "battle/team/team_setup_controller.h"
#include "battle/units/pawn.h"
#include "battle/units/pawns_controller.h"
#include "battle/world/world_controller.h"
#include "driver/battlefield.h"
#include "driver/on_screen.h"
#include "economy/shop/shop_controller.h"
#include "engine/text/input_field.h"
#include "engine/ui/ui_query.h"
#include "game/cards/cards_controller.h"
#include "game/currencies/currency_controller.h"
#include "game/root/game_controller.h"
#include "game/run/game_mode_controller.h"
#include "modes/campaign/campaign_game_mode.h"
#include "screens/collection/character_stats.h"
#include "screens/collection/collection.h"
#include "screens/collection/collection_detail.h"
#include "screens/deals/daily_deals.h"
#include "screens/lootbox/lootbox_opening_ui.h"
#include "screens/shop/shop_items.h"
#include "screens/shop/shop_screen.h"
#include "ui/cards/stats_card.h"
#include "ui/kit/controls.h"
#include "ui/kit/smart_controls.h"
#include "ui/menu/main_menu.h"
#include "ui/pages/ui_page.h"
#include "ui/pages/ui_page_controller.h"
#include "ui/pick/bench_full_page.h"
#include "ui/pick/character_selection_page.h"
#include "ui/reveal/new_merge_page.h"
#include "ui/run/results/battle_results_page.h"
#include "ui/run/revive/revive_prompt.h"
#include "ui/shell/ui_controller.h"
#include "ui/widgets/snapping_scroll_rect.h"
#include "ui/worlds/stage_select.h"
#include "ui/worlds/world_select.h"

namespace {

constexpr float patienceWithoutProgress = 10 * 60; // seconds of play
constexpr float thinkingTime = 0.25f;              // seconds between looks at the screen
constexpr float lookingTime = 0.75f;               // seconds to take in the menu, once no page covers it

// Buttons that move a page on, most wanted first. The bot buys nothing, so it never taps a price.
constexpr std::string_view goOnButtons[] = {"Double", "Claim", "Continue", "Collect",  "Open", "OK",
                                            "Ok",     "Close", "Confirm",  "Negative", "No"};

CampaignGameMode& Campaign() {
    return *GameController::Current()->GameMode().campaignGameMode;
}

UIPageController& Pages() {
    return *GameController::Current()->uiController->uiPages;
}

RunState State() {
    return Campaign().GameMode().RunState();
}

WorldController& Field() {
    return Campaign().World();
}

UI_Collection& Collection() {
    return *GameController::Current()->uiController->mainMenu->collectMenu;
}

UI_Shop& ShopTab() {
    return *GameController::Current()->uiController->mainMenu->shopMenu;
}

// Drags of a list after which the search for what is on it is given up, until the next run.
constexpr int mostScrollsToFind = 12;

} // namespace

std::optional<Vector2> FreeSquareOnScreen(const std::optional<Rect>& within) {
    DynamicGrid& grid = *Field().grid;
    const int half = grid.Width() / 2;
    for (int column = half - 1; column >= 0; --column) {
        for (int row = 0; row < grid.Height(); ++row) {
            GridSquare* square = grid.GetGridSquare(column, row);
            if (!square || square->OccupyingPawn()) continue;
            const Vector2 point = Battlefield::ScreenPoint(square->Position() + Vector3(0, 0.6f, 0));
            if (!within || within->Contains(point)) return point;
        }
    }
    return std::nullopt;
}

std::string DescribePages() {
    const UIPageController& pages = Pages();
    std::string text = fmt::format("pages: top {}", pages.infoStack ? pages.infoStack->GetNode().Name() : "none");
    for (const Ref<UIPage>& page : pages.pages) {
        if (!page || !page->IsRequestedOrVisible()) continue;
        text += fmt::format(", {} {}{}", page->GetNode().Name(), page->IsVisible() ? "shown" : "asked for",
                            page->IsWaitingFor() ? " under another" : "");
    }
    return text + "\n";
}

std::string NameToGive(const Driver& driver) {
    return fmt::format("Rider{}", driver.Options().seed % 1000);
}

void StartAsANewPlayer(Driver& driver) {
    driver.Launch();
    if (driver.Options().asksConsent) {
        driver.WaitUntil([] { return OnScreen::CanTap("Agree"); }, "the consent screen");
        driver.Wait(2); // as long as a player takes to read it
        driver.Tap("Agree");
        driver.Wait(1);
        driver.TapWhenReady("Accept");
    }
    driver.WaitForGame();
}

Player::Player(Driver& driver) : driver(driver), guide(driver), sides(driver) {}

float Player::Played() const {
    return static_cast<float>(driver.Frames()) * Driver::frameLength;
}

Vector2 Player::Across(float down) const {
    const Vector2 size = OnScreen::Bounds().max;
    return {size.x / 2, size.y * down};
}

void Player::PlayFor(float seconds) {
    PlayUntil([] { return false; }, seconds);
}

bool Player::PlayUntil(const std::function<bool()>& done, float seconds) {
    const float end = Played() + seconds;
    lastProgress = Played();
    while (Played() < end) {
        if (guide.Look()) Progressed();
        if (done()) return true;
        TimeTheBattle();
        // A player takes a moment to see what an action has led to, and the game to answer it.
        Act();
        driver.Wait(thinkingTime);
        if (Played() - lastProgress > patienceWithoutProgress) {
            throw Stall("the game made no progress for ten minutes; " + guide.Describe() + DescribePages() +
                        "on screen:\n" + OnScreen::Dump());
        }
    }
    return done();
}

// One step of play, when there is one to take.
bool Player::Act() {
    if (State() != RunState::Menu || Pages().IsShowingPage()) inMenuSince = Played();
    NoteTheEndOfARun();
    if (TapIfThere("SampleVideo/Safe/Content/Close")) return true; // a video watched to its end
    if (CancelAPurchase()) return true;
    // The settings drawer leads into nothing, and covers what lies under it, such as the middle of the world list.
    if (TapIfThere("Drawer/Close")) return true;
    if (guide.Act()) return true;
    if (sides.AnswerThePage()) return true;
    UIPageController& pages = Pages();
    // Only the page on top answers: one stacked over another, such as a trait's explanation over the hero pick, is
    // dealt with first.
    const auto onTop = [](const UIPage& page) { return page.IsVisible() && !page.IsWaitingFor(); };
    // A box that arrives opens over whatever shows, a hero choice too.
    if (onTop(*pages.lootboxes)) return OpenTheBox();
    if (onTop(*pages.newMerge)) return GoOnFromACelebration();
    if (onTop(*pages.characterSelection)) return Pick();
    if (onTop(*pages.benchFull)) return MakeRoom();
    if (onTop(*pages.battleResults)) return TakeTheResults();
    if (onTop(*pages.characterStats)) {
        driver.Tap(Across(0.94f)); // a count-up hurries, and goes
        driver.Wait(0.5f);
        return true;
    }
    if (onTop(*pages.collectionDetail)) return UpgradeTheShownHero();
    if (onTop(*pages.revivePrompt)) return TapIfThere("Video"); // else the countdown ends the run
    if (pages.IsShowingPage()) return AnswerThePage();
    switch (State()) {
        case RunState::PreparingForBattle:
        case RunState::Event_EditSetup:
            return Prepare();
        case RunState::Menu:
            return ChooseAStage();
        default:
            return false;
    }
}

bool Player::TapIfThere(std::string_view name) {
    if (!OnScreen::CanTap(name)) return false;
    driver.Tap(name);
    return true;
}

// The store's sheet stops the game until it is answered, and the bot buys nothing.
bool Player::CancelAPurchase() {
    for (Node* control : OnScreen::Controls()) {
        if (control->Name() != "Cancel" || control->Path().find("/PurchaseSheet/") == std::string::npos) continue;
        driver.Tap(*control);
        return true;
    }
    return false;
}

// A merge's first stars are celebrated until the screen is touched.
bool Player::GoOnFromACelebration() {
    driver.Wait(1.5f);
    driver.Tap(Across(0.5f));
    driver.WaitUntil([] { return !Pages().newMerge->IsRequestedOrVisible(); }, "the celebration to close");
    Progressed();
    return true;
}

std::vector<Pawn*> Player::OwnUnits() const {
    std::vector<Pawn*> all;
    for (const auto* list : {&Field().pawns->ActivePlayerPawns(), &Field().pawns->BenchedPlayerPawns()}) {
        for (const auto& pawn : *list) all.push_back(&*pawn);
    }
    return all;
}

// A hero that merges with those owned, the more alike the better, else the first offered.
bool Player::Pick() {
    UIPage_CharacterSelection& page = *Pages().characterSelection;
    if (!page.CanClaimCharacter()) return false;
    const std::vector<Pawn*> owned = OwnUnits();
    std::size_t best = 0;
    long bestCount = -1;
    for (std::size_t card = 0; card < page.buttons.size(); ++card) {
        const CardID id = page.buttons[card]->GetCardID();
        const long alike = std::ranges::count_if(
            owned, [&](const Pawn* pawn) { return pawn->CardId() == id && pawn->StarLevel() == 1; });
        if (alike > bestCount) {
            best = card;
            bestCount = alike;
        }
    }
    // A free video rolls the whole hand again when nothing in it merges.
    if (bestCount == 0 && !owned.empty() && TapIfThere("Reroll All")) return true;
    const std::string name = fmt::format("Card {}", best + 1);
    if (!OnScreen::CanTap(name)) return false;
    driver.Tap(name);
    driver.Wait(1.5f);
    Progressed();
    return true;
}

// With field and bench full, the weakest benched hero makes way. With none on the bench to tap, the page's own way out
// is taken and the rolled hero given up.
bool Player::MakeRoom() {
    const auto& benched = Field().pawns->BenchedPlayerPawns();
    if (benched.empty()) return TapIfThere("Discard");
    const auto weakest = std::ranges::min_element(benched, {}, [](const auto& pawn) { return pawn->StarLevel(); });
    driver.Tap(Battlefield::ScreenPoint((*weakest)->Position()));
    driver.Wait(1.5f);
    return true;
}

// Benched heroes go to free squares of the player's half, nearest the middle first; then the battle starts.
bool Player::Prepare() {
    PawnsController& pawns = *Field().pawns;
    if (!pawns.BenchedPlayerPawns().empty() && !pawns.IsAtUnitLimit()) {
        if (const std::optional<Vector2> free = FreeSquareOnScreen()) {
            const Ref<Pawn> unit = pawns.BenchedPlayerPawns().front();
            driver.Drag(Battlefield::ScreenPoint(unit->Position() + Vector3(0, 0.6f, 0)), *free);
            driver.WaitUntil([&] { return !pawns.Swapping(); }, "the unit to land");
            driver.Wait(0.3f);
            if (std::ranges::count(pawns.ActivePlayerPawns(), unit) > 0) {
                Progressed();
                return true;
            }
        }
    }
    if (TapIfThere("ExtraStarVideo")) return true;
    // The arena's team is confirmed rather than sent into battle.
    if (!TapIfThere("Battle") && !TapIfThere("Finalize/Confirm")) return false;
    Progressed();
    return true;
}

bool Player::TakeTheResults() {
    UIPage_BattleResults& page = *Pages().battleResults;
    // The page's own choices, not a quest's claim on the strip above it.
    for (KitButton* choice : {page.doubleRewardButton.Get(), page.singleRewardButton.Get()}) {
        if (choice && OnScreen::Aim(choice->GetNode()).position) {
            driver.Tap(choice->GetNode());
            return true;
        }
    }
    // With nothing to claim, a tap hurries the page, and a later one closes it.
    driver.Wait(1);
    driver.Tap(Across(0.94f));
    return true;
}

// A campaign run ends on its results page, an arena battle on its own: each is counted once, as soon as it shows,
// however the page goes and whatever follows it, and sends the player to the shop and the collection before it starts
// the next stage.
void Player::NoteTheEndOfARun() {
    const UIPage_BattleResults& results = *Pages().battleResults;
    const bool showsResults = results.IsRequestedOrVisible();
    if (showsResults && !countedRun) {
        ++tally.runs;
        if (!results.IsDefeat()) ++tally.wins;
        AfterARun();
    }
    countedRun = showsResults;
    if (sides.Figures().arenaBattles != arenaBattlesSeen) {
        arenaBattlesSeen = sides.Figures().arenaBattles;
        AfterARun();
    }
}

void Player::AfterARun() {
    scrollsToFind = 0;
    boughtAChest = false;
    refusedDeals.clear();
    tabsToVisit = {"Shop", "Events", "Worlds"};
    Progressed();
}

bool Player::OpenTheBox() {
    LootboxOpeningUI& box = *Pages().lootboxes;
    // A free video adds cards to the box, once.
    if (box.IsOverviewActive() && !box.IsRevealing()) {
        for (KitButton* button : {box.rewardedVideoButton.Get(), box.claimButton.Get()}) {
            if (button && OnScreen::Aim(button->GetNode()).position) {
                driver.Tap(button->GetNode());
                return true;
            }
        }
        return false;
    }
    driver.Tap(Across(0.6f));
    driver.Wait(0.8f);
    return true;
}

// Prompts, reveals and the like: the first button that goes on, else a touch of the screen.
bool Player::AnswerThePage() {
    if (FillInAName()) return true;
    // A page's own buttons: a quest's claim on the strip beside it is for the menu.
    const std::vector<Node*> controls = OnScreen::Controls();
    for (const std::string_view name : goOnButtons) {
        for (Node* control : controls) {
            if (control->Name() != name || control->Path().find("/Pages/") == std::string::npos) continue;
            driver.Tap(*control);
            return true;
        }
    }
    driver.Wait(1);
    driver.Tap(Across(0.85f));
    return false;
}

// A field that is asked for, such as a name for the leaderboard, gets one before the page may go on: when it is empty,
// or when the page stayed after the last answer with what the field held then (a name too short, say).
bool Player::FillInAName() {
    for (Node* control : OnScreen::Controls()) {
        auto* field = control->Get<InputField>();
        if (!field || field->IsReadOnly()) continue;
        const std::string text = field->GetText();
        const bool refused = !text.empty() && text == offeredName;
        offeredName = text;
        if (!text.empty() && !refused) continue;
        driver.Tap(*control);
        driver.Wait(0.3f);
        if (!driver.Device().Input().textInput) return false;
        // Wherever the tap left the caret, as many deletes and backspaces as the field holds letters empty it.
        driver.Type(std::string(text.size(), '\x7f') + std::string(text.size(), '\b') + NameToGive(driver) + "\n");
        driver.Wait(0.5f);
        return true;
    }
    return false;
}

// Back in the menu, the free gifts and finished quests of the tabs are claimed, and then the furthest unlocked stage
// of the furthest unlocked world is started.
bool Player::ChooseAStage() {
    // A look at the screen first: it may have something to show, a lesson, say.
    if (Played() - inMenuSince < lookingTime) return false;
    if (TapIfThere("Claim")) return true;
    if (Shop() || GoUpgrade()) return true;
    if (sides.PlayInTheMenu()) return true;
    while (!tabsToVisit.empty()) {
        const std::string_view tab = tabsToVisit.front();
        tabsToVisit.erase(tabsToVisit.begin());
        if (TapIfThere(tab)) {
            driver.Wait(1);
            return true;
        }
    }
    for (const std::string_view name : {"Play", "Start"}) {
        if (TapIfThere(name)) return true;
    }
    if (ComeBackToAnOpenStage()) return true;
    // The tabs are still opening or closing.
    driver.Wait(0.5f);
    if (!TapIfThere("Worlds")) driver.Wait(0.5f);
    return true;
}

void Player::TimeTheBattle() {
    const bool fighting = GameController::Current()->GameMode().RunState() == RunState::Battle;
    if (fighting && !battleSince) battleSince = Played();
    if (!fighting && battleSince) {
        tally.battles.push_back(Played() - *battleSince);
        battleSince.reset();
    }
}

// A hero of the team that the coins and copies at hand level up, the lowest first, the rarest of those; else none.
CardID Player::HeroToUpgrade() const {
    GameController& game = *GameController::Current();
    CardsController& cards = *game.cards->cardsController;
    CardID best = CardID::INVALID;
    std::pair<int, int> bestRank{};
    for (UnitCard* card : cards.GetUnitCardCollection()) {
        if (!card || !card->CanUpgrade(game) || !game.teamSetupController->IsCardInDeck(card->ID)) continue;
        const std::pair<int, int> rank{-card->Level(), static_cast<int>(Card::GetRarity(card->ID))};
        if (best == CardID::INVALID || rank > bestRank) {
            best = card->ID;
            bestRank = rank;
        }
    }
    return best;
}

// From the menu: the collection, the team's heroes alone, and the row of the hero to upgrade, scrolled to if needed.
bool Player::GoUpgrade() {
    const CardID hero = HeroToUpgrade();
    if (hero == CardID::INVALID || scrollsToFind >= mostScrollsToFind) return false;
    UI_Collection& tab = Collection();
    if (!tab.IsVisible()) {
        if (!TapIfThere("Collection")) return false;
        driver.Wait(1);
        return true;
    }
    for (const Ref<CollectionFilterButton>& filter : tab.filterButtons) {
        if (filter->sortingOption != SortOptions::Equiped || filter->activeHighlight->IsActiveSelf() ||
            !OnScreen::Aim(filter->button->GetNode()).position) {
            continue;
        }
        driver.Tap(filter->button->GetNode());
        driver.Wait(0.5f);
        return true;
    }
    CollectionItem* item = tab.GetCardItem(hero);
    if (!item) return false;
    if (BringIntoView(*tab.scrollView, item->SelectButton()->GetNode())) return true;
    driver.Tap(item->SelectButton()->GetNode());
    driver.Wait(0.6f);
    return true;
}

bool Player::BringIntoView(Node& list, Node& target) {
    if (OnScreen::Aim(target).position) return false;
    // The list follows the finger: down, to show what is above.
    ++scrollsToFind;
    const Rect shown = UiQuery::ScreenRect(list);
    const float shift =
        std::clamp(UiQuery::ScreenRect(target).Center().y - shown.Center().y, -shown.Height() / 3, shown.Height() / 3);
    const Vector2 middle = OnScreen::FlipY(shown.Center());
    driver.Drag(middle, middle + Vector2(0, shift), 0.5f);
    driver.Wait(0.8f);
    return true;
}

// In the shop, after each run: the daily deals sold for coins, but for cards only those of the team, which level it up,
// as coins spent on other heroes are missed at the next upgrade; and with gems enough for the dearest chest, that
// chest, for the most cards.
bool Player::Shop() {
    UI_Shop& shop = ShopTab();
    if (!shop.IsVisible() || Pages().IsShowingPage() || scrollsToFind >= mostScrollsToFind) return false;
    GameController& game = *GameController::Current();
    const auto& offered = game.shop->DailyDeals();
    for (const Ref<UI_DailyDealEntry>& deal : shop.dailyDeals->deals) {
        const auto index = static_cast<std::size_t>(deal->index);
        if (deal->State() != UI_DailyDealEntry::DealState::ForSale || index >= offered.size() || !offered[index] ||
            offered[index]->definition.currency != CurrencyUsed::MediumCurrency) {
            continue;
        }
        const CardID card = offered[index]->definition.reward.CardID();
        if (card != CardID::INVALID && !game.teamSetupController->IsCardInDeck(card)) continue;
        if (std::ranges::find(refusedDeals, deal->index) != refusedDeals.end()) continue;
        if (BringIntoView(*shop.viewport, deal->buyButton->GetNode())) return true;
        driver.Tap(deal->buyButton->GetNode());
        driver.Wait(1);
        // Only a deal that was sold is progress: one the shop refused would be tapped for ever.
        const auto& after = game.shop->DailyDeals();
        if (index < after.size() && after[index] && after[index]->purchased) {
            Progressed();
        } else {
            refusedDeals.push_back(deal->index);
        }
        return true;
    }
    ShopLootboxUI* chest = shop.lootboxes->lootboxKingItem.Get();
    if (!boughtAChest && chest && chest->Item() && game.currencies->HardCurrency().CanAfford(chest->Item()->price)) {
        if (BringIntoView(*shop.viewport, chest->buyButton->GetNode())) return true;
        driver.Tap(chest->buyButton->GetNode());
        driver.Wait(1);
        boughtAChest = true;
        Progressed();
        return true;
    }
    return false;
}

// The hero's page: upgraded while the coins and copies last, if it is the one chosen, then closed.
bool Player::UpgradeTheShownHero() {
    UIPage_CollectionDetail& page = *Pages().collectionDetail;
    if (page.IsBusy()) return false; // its unlock plays
    const CardID shown = page.CurrentlyViewing();
    if (shown != CardID::INVALID && shown == HeroToUpgrade() && OnScreen::CanTap("UpgradeButton")) {
        const UnitCard& card = *GameController::Current()->cards->cardsController->GetUnitCard(shown);
        const int level = card.Level();
        driver.Tap("UpgradeButton");
        driver.Wait(0.5f);
        if (card.Level() > level) {
            ++tally.upgrades;
            scrollsToFind = 0;
            Progressed();
        }
        return true;
    }
    return TapIfThere("Close");
}

// A locked card in the middle of the list offers nothing to start. Locked worlds and stages come after the open ones,
// so the list is swiped back a card; from the first stage, the way is back to the worlds.
bool Player::ComeBackToAnOpenStage() {
    const UI_MainMenu& menu = *GameController::Current()->uiController->mainMenu;
    const auto showsALock = [](const UI_WorldStageBase& tab) {
        const auto* card = dynamic_cast<const UI_WorldStageVisual*>(tab.uiSnappingScrollRect->CurrentTarget());
        return tab.IsVisible() && !tab.IsAnimating() && card && card->CurState() == WorldStageState::Locked;
    };
    const auto swipeBack = [&](const UI_WorldStageBase& tab) {
        const UI_SnappingScrollRect& list = *tab.uiSnappingScrollRect;
        if (!showsALock(tab) || list.CurrentTargetIndex() <= 0) return false;
        const Rect shown = UiQuery::ScreenRect(list.GetNode());
        const Vector2 middle = OnScreen::FlipY(shown.Center());
        const float reach = std::min(shown.Width(), OnScreen::Bounds().Width()) * 0.3f;
        driver.Drag(middle - Vector2(reach, 0), middle + Vector2(reach, 0), 0.4f);
        driver.Wait(1);
        return true;
    };
    const UI_StageSelect& stages = *menu.stagesMenu;
    if (!stages.IsVisible()) return swipeBack(*menu.worldsMenu);
    if (swipeBack(stages)) return true;
    Node& back = stages.backButton->GetNode();
    if (!showsALock(stages) || !OnScreen::Aim(back).position) return false;
    driver.Tap(back);
    return true;
}
