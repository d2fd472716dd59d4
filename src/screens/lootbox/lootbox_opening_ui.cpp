/*
 * Takes one queued lootbox from the closed chest to the claimed cards. OpenPage grabs the box and
 * stores its result in the lootbox controller, and PrepareReveal turns that into a reveal order
 * and counts per drop. A tap starts the chest animation, RevealCards shows the cards one by one,
 * and BuildOverview lays the counts out in grids. An earned video swaps in its own drops for a
 * further reveal. The cards reach the collection in ClickClaimLootbox, which also clears the
 * stored result, saves and closes.
 */
#include "screens/lootbox/lootbox_opening_ui.h"

#include <algorithm>
#include <stdexcept>

#include "economy/ads/game_ad_controller.h"
#include "economy/lootboxes/lootbox_controller.h"
#include "economy/lootboxes/lootbox_settings.h"
#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/time/time.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "framework/animation/animator_extension.h"
#include "framework/extensions/random_extensions.h"
#include "framework/motion/camera_shake.h"
#include "framework/text/set_text_core.h"
#include "framework/ui/screen_info.h"
#include "game/analytics/game_analytics.h"
#include "game/audio/audio_service.h"
#include "game/cards/card_collection_controller.h"
#include "game/cards/cards_controller.h"
#include "game/root/game_controller.h"
#include "game/settings/art/lootbox_art.h"
#include "screens/cards/card_ui.h"
#include "screens/lootbox/lootbox_card_ui.h"
#include "ui/kit/controls.h"
#include "ui/pages/ui_page_controller.h"

namespace {

constexpr float addedDataDelay = 0.5f; // seconds after a widget of the overview is filled

std::uint32_t CountOf(const std::vector<DropResult>& drops, const DropResult& drop) {
    return static_cast<std::uint32_t>(std::ranges::count(drops, drop));
}

} // namespace

// The counter

void LootboxOpeningUI::CardCounter::Join(const CardCounter& other) {
    for (const auto& [drop, count] : other.counts) {
        if (counts.Contains(drop)) throw std::invalid_argument("The counters share a drop");
        counts.Add(drop, count);
    }
}

std::uint32_t LootboxOpeningUI::CardCounter::Count(const DropResult& drop) const {
    const std::uint32_t* count = counts.Find(drop);
    return count ? *count : 0;
}

std::vector<DropResult> LootboxOpeningUI::CardCounter::SortedKeys() const {
    std::vector<DropResult> keys = counts.Keys();
    std::stable_sort(keys.begin(), keys.end());
    return keys;
}

// Opening

void LootboxOpeningUI::OnInitialize() {
    UIPage::OnInitialize();
    // The layout's own cell size has to be read here, since PrepareReveal writes another into the
    // same layout and BuildOverview puts this one back.
    overviewCellSize = overviewGrid->Require<GridLayout>().cellSize;
    GrowWidgets(overviewWidgets, *overviewGrid, static_cast<std::size_t>(overviewCapacity));
    premiumCellSize = premiumGrid->Require<GridLayout>().cellSize;
    GrowWidgets(premiumOverviewWidgets, *premiumGrid, static_cast<std::size_t>(overviewPremiumCapacity));
    lootboxCard = AddLootboxCardUI(*lootboxCardSocket);
    lootboxCard->Initialize(*this);
    // The card takes no taps itself; the background button receives them and OnClickBackground
    // passes them on.
    lootboxCard->SetInputActive(false);
    lootboxCard->GetNode().SetActive(false);

    backgroundButton->onClick.AddLazyListener(this, &LootboxOpeningUI::OnClickBackground);
    claimButton->onClick.AddLazyListener(this, &LootboxOpeningUI::ClickClaimLootbox);
    rewardedVideoButton->onClick.AddLazyListener(this, &LootboxOpeningUI::ClickExtraCardRV);
}

// Tops the pool up to count and never shrinks it: with 12 widgets, a count of 15 adds Card12 to
// Card14 and a count of 10 does nothing. New widgets take the grid's cell size of that moment, so
// set that first.
void LootboxOpeningUI::GrowWidgets(std::vector<Ref<CardUI>>& widgets, Node& grid, std::size_t count) {
    const Vector2 size = grid.Require<GridLayout>().cellSize;
    while (widgets.size() < count) {
        CardUI& widget = AddCardUI(grid, "Card" + std::to_string(widgets.size()), Place::Center(size));
        widget.Initialize(*this);
        widget.GetNode().SetActive(false);
        widgets.emplace_back(widget);
    }
}

void LootboxOpeningUI::OpenPage() {
    extraCardRVAwarded = false;
    extraCardRVClickable = true;
    overviewActive = false;
    canShowCurrencies = false;
    ResetTriggers();
    AnimatorExtension::ResetTrigger(animator, animOpenChest);
    AnimatorExtension::ResetTrigger(animator, animOverview);
    UpdateLootboxCounter(0);

    chestToOpen = Lootboxes().GrabLootbox();
    // With no box to open the page closes here, before anything below reads chestToOpen.
    if (!chestToOpen) return Close();

    displayState = DisplayState::FirstOpen;
    const std::optional<LootBoxResult>& stored = Lootboxes().OpeningResult();
    // A result still stored from an unclaimed opening is used again, so reopening the page does
    // not roll new drops. It has to be set before PrepareReveal, which dereferences it.
    Lootboxes().SetOpeningResult(stored ? *stored : Lootboxes().OpenLootbox(*chestToOpen));
    displayState = DisplayState::Reveal;
    PrepareReveal();

    rvCardCountText->SetText(GetRvCardCount(*chestToOpen));
    ApplyChestArt();
    onRerollAffordable.Invoke(false);

    UIPage::OpenPage();
    isVisible = false;
    StartSequence(EnableClickLater());
    claimTimer = -1;
    ShowClaimButton(false);
}

void LootboxOpeningUI::ApplyChestArt() {
    const ChestRarityArtSettings& art = ArtSettings().lootbox->GetRaritySettings(chestToOpen->boxType);
    chestTop->SetSprite(art.chestTop);
    chestBottom->SetSprite(art.chestBottom);
    chestCoinBasic->SetSprite(art.coinBasic);
    chestCoinFlat->SetSprite(art.coinFlat);
    RectOf(*coinPosition).SetAnchoredPosition(art.coinPos);
    RectTransform& top = RectOf(*chestTop);
    top.SetSize(AxisX, art.chestTopWidth);
}

Sequence LootboxOpeningUI::EnableClickLater() {
    co_await Seconds(clickEnableAfter);
    EnableClick();
}

void LootboxOpeningUI::EnableClick() {
    waitForUserClick = true;
    isVisible = true;
}

// Builds the reveal order and the counters afresh from the stored result, then fits the overview
// grid to the number of distinct drops. Video drops are left out and join later through
// PrepareExtraReveal.
void LootboxOpeningUI::PrepareReveal() {
    const LootBoxResult& result = *Lootboxes().OpeningResult();
    revealOrder = result.resultRegular;
    if (knownPremiumState)
        revealOrder.insert(revealOrder.end(), result.resultPremium.begin(), result.resultPremium.end());
    if (GameSettings().lootbox->sortCards) {
        std::ranges::stable_sort(revealOrder, {}, [](const DropResult& drop) { return Card::GetRarity(drop.id); });
    } else {
        RandomExtensions::Shuffle(revealOrder);
    }
    previousRevealOrder.reset();

    cardAmounts = {};
    for (const DropResult& drop : result.resultRegular) cardAmounts.AddCard(drop);
    cardAmountsPremium.reset();
    if (!result.resultPremium.empty()) {
        // Premium drops share the main counter if both flags are set. Otherwise they get a counter
        // of their own, whose mere presence later makes BuildOverview show the premium grid.
        CardCounter& premium =
            knownPremiumState && mergePremiumDropsWithNormal ? cardAmounts : cardAmountsPremium.emplace();
        for (const DropResult& drop : result.resultPremium) premium.AddCard(drop);
    }
    cardAmountsRV = {};

    // Distinct drops count, not copies: five copies of one drop and two of another make 2. Video
    // drops come later and do not change the chosen scale.
    const CardOverviewSetting& setting = OverviewSetting(cardAmounts.Size());
    overviewScale =
        ScreenInfo::AspectRatio() == ScreenInfo::AspectRatioType::Port_3x4 ? setting.ipadScale : setting.scale;
    auto& grid = overviewGrid->Require<GridLayout>();
    grid.columns = setting.numColumns;
    grid.cellSize = defaultCardSize;
    grid.spacing = Vector2(defaultCardSpacing);
    GrowWidgets(overviewWidgets, *overviewGrid, static_cast<std::size_t>(cardAmounts.Size()));
}

const LootboxOpeningUI::CardOverviewSetting& LootboxOpeningUI::OverviewSetting(int distinctDrops) const {
    // Takes the first entry that is large enough, so the list has to be in rising order of
    // numCards. With entries for 4, 8 and 12, five drops pick the one for 8, and thirteen get the
    // fallback.
    const auto fits = std::ranges::find_if(
        cardOverviewScales, [&](const CardOverviewSetting& setting) { return setting.numCards >= distinctDrops; });
    return fits == cardOverviewScales.end() ? cardOverviewScaleFallback : *fits;
}

// Tapping

void LootboxOpeningUI::OnClickBackground() {
    if (IsWaitingFor()) return;
    // The first tap opens the chest; clearing the flag sends later taps to the card being shown.
    if (waitForUserClick) {
        onLootboxOpening.Invoke();
        UpdateButtonStates();
        AnimatorExtension::SetTrigger(animator, animOpenChest);
        Audio().Play(AudioSampleID::Lootbox_Open);
        waitForUserClick = false;
    } else {
        lootboxCard->OnClick();
    }
    Audio().Play(AudioSettings().ui.advanceLootboxClick);
}

void LootboxOpeningUI::StartCardReveal() {
    waitForUserClick = false;
    // A reveal still running is ended first, as two would fight over the one lootboxCard.
    reveal.Stop();
    reveal = StartSequence(RevealCards());
}

Sequence LootboxOpeningUI::RevealCards() {
    const bool groupDuplicates = GameSettings().lootbox->groupDuplicates;
    // Copied, because PrepareExtraReveal may replace revealOrder while this sequence is suspended.
    const Drops order = revealOrder;
    const Ref<LootboxCardUI> card = lootboxCard;
    const auto isClosed = [card] { return !card || !card->IsSpawning(); };
    for (std::size_t index = 0; index < order.size(); ++index) {
        const DropResult drop = order[index];
        const auto first = std::ranges::find(order, drop);
        // With grouping, a drop is shown at its first place with all its copies and skipped
        // afterwards: A, B, A shows A with 2 copies, then B with 1, and passes over the last A.
        if (groupDuplicates && first != order.begin() + static_cast<std::ptrdiff_t>(index)) continue;

        const int copies = groupDuplicates ? static_cast<int>(CountOf(order, drop)) : 1;
        // In the video's pass these are the copies from the pass before: two of A then and one
        // from the video give copies 1 and earlier 2.
        const std::uint32_t earlier = groupDuplicates && previousRevealOrder ? CountOf(*previousRevealOrder, drop) : 0;
        card->GetNode().SetActive(true);
        card->SetData(Cards().GetCard(drop.id), &drop, copies, earlier);
        co_await Until(isClosed);
        if (card) card->GetNode().SetActive(false);
    }
    // A point in unscaled time, so a slowed or paused game clock does not stretch the wait. An
    // empty order gets here at once.
    claimTimer = Time::UnscaledNow() + claimDelay;
    ShowOverview();
}

// The overview

void LootboxOpeningUI::ShowOverview() {
    canShowCurrencies = true;
    BuildOverview();
    overviewActive = true;
    AnimatorExtension::SetTrigger(animator, animOverview);
}

// Can run more than once for the same box, so widgets are refilled, the surplus is hidden and
// sizes are worked out from the saved originals.
void LootboxOpeningUI::BuildOverview() {
    overviewGrid->SetLocalScale(overviewScale);
    overviewGrid->Require<GridLayout>().cellSize = overviewCellSize;

    const std::vector<DropResult> regular = cardAmounts.SortedKeys();
    const std::vector<DropResult> video = cardAmountsRV.SortedKeys();
    const std::size_t used = regular.size() + video.size();
    GrowWidgets(overviewWidgets, *overviewGrid, used);
    // Regular and video drops share one grid: with 5 and 2 of them, widgets 0 to 4 and 5 to 6 are
    // used and the rest hidden. If the video's drops were merged, the second list is empty.
    FillWidgets(overviewWidgets, 0, regular, cardAmounts, 1);
    FillWidgets(overviewWidgets, regular.size(), video, cardAmountsRV, 1);
    HideUnusedWidgets(overviewWidgets, used);

    const bool showsPremium = cardAmountsPremium.has_value();
    if (showsPremium) {
        const std::vector<DropResult> premium = cardAmountsPremium->SortedKeys();
        auto& grid = premiumGrid->Require<GridLayout>();
        // The cell is scaled by the same factor that FillWidgets gives the cards; starting from
        // premiumCellSize keeps repeated builds from multiplying it.
        grid.cellSize = premiumCellSize * additionalCardScale;
        GrowWidgets(premiumOverviewWidgets, *premiumGrid, premium.size());
        FillWidgets(premiumOverviewWidgets, 0, premium, *cardAmountsPremium, additionalCardScale);
        HideUnusedWidgets(premiumOverviewWidgets, premium.size());
    }
    premiumGrid->SetActive(showsPremium);
    onIsShowingAdditionalCards.Invoke(showsPremium);
    onRequiresSubscription.Invoke(showsPremium && knownPremiumState);
    overviewGrid->Require<GridLayout>().alignment = showsPremium ? Anchor::top : Anchor::center;

    onRerollAllowed.Invoke(IsRerollAllowed());
    onRerollPrice.Invoke(std::to_string(chestToOpen->CalculateRerollPrice(GameSettings(), knownPremiumState)));
    onRVAllowed.Invoke(IsExtraCardRvAllowed());
    StartSequence(_UpdateLayout(overviewGrid));
    StartSequence(_UpdateLayout(premiumGrid));
    UpdateLootboxCounter(1);
    // Lets the next claim tap through; before this, ClickClaimLootbox builds the overview instead.
    displayState = DisplayState::SkipFillbar;

    // While the video is on offer, the claim button comes claimButtonRVDelay seconds later; once
    // the video was earned, the offer is gone and the button shows at once.
    if (IsExtraCardRvAllowed()) {
        GameAnalytics().StandardEvents().SendAdOfferedEvent(GameAdPlacement::LootboxExtraCard);
        StartSequence(ShowClaimButtonLater(claimButtonRVDelay));
    } else {
        ShowClaimButton(true);
    }
    UpdateButtonStates();
}

// Fills one widget per key, starting at index first. GrowWidgets has to have made room for first
// plus the number of keys, otherwise at() throws.
void LootboxOpeningUI::FillWidgets(std::vector<Ref<CardUI>>& widgets, std::size_t first,
                                   const std::vector<DropResult>& keys, const CardCounter& counter, float scale) {
    for (std::size_t index = 0; index < keys.size(); ++index) {
        CardUI& widget = *widgets.at(first + index);
        const DropResult& drop = keys[index];
        const int count = static_cast<int>(counter.Count(drop));
        widget.GetNode().SetActive(true);
        widget.GetNode().SetLocalScale(scale);
        // A premium drop is never revealed, so an unowned hero may have no card yet.
        widget.SetData(Cards().GetCard(drop.id, true), &drop, count, 0);
        StartSequence(ApplyAddedDataLater(widget, drop, count));
    }
}

void LootboxOpeningUI::HideUnusedWidgets(std::vector<Ref<CardUI>>& widgets, std::size_t used) {
    for (std::size_t index = used; index < widgets.size(); ++index) {
        widgets[index]->GetNode().SetActive(false);
        widgets[index]->onCardClicked.RemoveAllListeners();
    }
}

// The drop is taken by value because the caller's key list is gone by the time the wait ends.
Sequence LootboxOpeningUI::ApplyAddedDataLater(Ref<CardUI> widget, DropResult drop, int count) {
    co_await Seconds(addedDataDelay);
    // The overview may have been built again since.
    if (!widget || !widget->CardData() || widget->CardData()->ID != drop.id) co_return;
    widget->SetAddedData(&drop, count, 0);
}

Sequence LootboxOpeningUI::ShowClaimButtonLater(float seconds) {
    co_await Seconds(seconds);
    ShowClaimButton(true);
}

void LootboxOpeningUI::ShowClaimButton(bool shown) {
    const float scale = IsExtraCardRvAllowed() ? 1 : ArtSettings().lootbox->claimExtraSize;
    claimButton->GetNode().SetLocalScale(scale);
    claimButton->GetNode().SetActive(shown);
    claimButton->SetInteractable(shown);
}

void LootboxOpeningUI::UpdateButtonStates() {
    const bool allowed = IsExtraCardRvAllowed();
    const bool online = HasInternet();
    rewardedVideoButton->GetNode().SetActive(allowed && online);
    videoUnavailableImage->SetActive(allowed && !online);
}

// With 3 queued, an offset of 0 shows 3 and an offset of 1 shows 2; below 2 queued the counter is
// hidden and its number left alone.
void LootboxOpeningUI::UpdateLootboxCounter(int offset) {
    const int queued = LootboxQueueCounter();
    showLootboxCounter.Invoke(queued >= 2);
    if (queued >= 2) setLootboxCounter.Invoke(queued - offset);
}

int LootboxOpeningUI::LootboxQueueCounter() const {
    return GameController::Current() ? Lootboxes().LootboxQueueCount() : 0;
}

bool LootboxOpeningUI::IsRerollAllowed() const {
    return chestToOpen && chestToOpen->rerollAllowed;
}

bool LootboxOpeningUI::IsExtraCardRvAllowed() const {
    // Does not look at extraCardRVClickable, so the button stays up while a requested video is
    // pending; ClickExtraCardRV checks that flag itself.
    return GameAds().CanLootboxGiveExtraCard() && chestToOpen && chestToOpen->RVAllowed && !extraCardRVAwarded;
}

int LootboxOpeningUI::GetRvCardCount(const LootboxDefinition& box) {
    return box.RVAllowed ? box.RVCount() : 0;
}

// The video

void LootboxOpeningUI::ClickExtraCardRV() {
    if (!IsExtraCardRvAllowed() || !extraCardRVClickable) return;
    // Blocks a second request while this one is pending. An unearned or failed video sets it
    // again; an earned one leaves it false.
    extraCardRVClickable = false;
    GameAds().StartExtraCardRv({this,
                                [this](AdPlacement, bool earned) {
                                    if (!earned) {
                                        extraCardRVClickable = true;
                                        return;
                                    }
                                    extraCardRVAwarded = true;
                                    PrepareExtraReveal();
                                    UpdateButtonStates();
                                    AnimatorExtension::SetTrigger(animator, animExtraCardRVAwarded);
                                }},
                               {this, [this](AdPlacement, const std::string&) { extraCardRVClickable = true; }});
}

void LootboxOpeningUI::PrepareExtraReveal() {
    const std::optional<LootBoxResult>& result = Lootboxes().OpeningResult();
    if (!result) return;
    previousRevealOrder = revealOrder;
    // These drops come from the result stored when the box was opened, not from a new roll. The
    // counters are added to, not rebuilt, so the overview shows both passes.
    revealOrder = result->resultRV;
    for (const DropResult& drop : result->resultRV)
        (mergeRVDropsWithNormal ? cardAmounts : cardAmountsRV).AddCard(drop);
}

// Claiming

void LootboxOpeningUI::ClickClaimLootbox() {
    // True while a requested video has not ended. A finished claim also leaves both flags false,
    // so a second tap on the button is refused here until OpenPage sets extraCardRVClickable
    // again.
    const bool videoPending = !extraCardRVClickable && !extraCardRVAwarded;
    if (videoPending || (claimTimer >= 0 && Time::UnscaledNow() < claimTimer)) return;
    claimTimer = -1;
    if (displayState != DisplayState::SkipFillbar) return BuildOverview();
    // Only now, so that a claim refused above leaves the video on offer.
    extraCardRVClickable = false;

    try {
        if (const std::optional<LootBoxResult> result = Lootboxes().OpeningResult()) {
            Lootboxes().ConsumeLootbox(*chestToOpen);
            std::vector<DropResult> drops = result->resultRegular;
            // The result can hold the video's drops whether or not it was watched, so the flag
            // decides if they are handed out.
            if (extraCardRVAwarded) drops.insert(drops.end(), result->resultRV.begin(), result->resultRV.end());
            CardCollection().AddCards(std::move(drops));
            Lootboxes().SetOpeningResult({});
            // Saved after all three changes, so one save holds the box used up, its cards added
            // and the result cleared.
            GameController().SaveData();
            extraCardRVAwarded = false;
        }
    } catch (const std::exception& error) {
        Log::Error(std::string("Lootbox Claiming: ") + error.what());
    }
    Close();
}

// The page

void LootboxOpeningUI::Close() {
    if (!AllowedToClose()) return;
    overviewActive = false;
    UIPage::Close();
}

// The first check that applies decides. A page neither requested nor visible may not close while
// IsWaitingFor holds; otherwise it may if it belongs to the info stack, or if no page there is
// requested or visible.
bool LootboxOpeningUI::AllowedToClose() const {
    if (IsRequestedOrVisible()) return true;
    if (IsWaitingFor()) return false;
    if (IsInfoStack()) return true;
    const Ref<UIPage> top = UIPages().infoStack;
    return !top || !top->IsRequestedOrVisible();
}

void LootboxOpeningUI::TriggerShow() {
    UIPage::TriggerShow();
    onModalState.Invoke(true);
}

void LootboxOpeningUI::TriggerHide() {
    UIPage::TriggerHide();
    onModalState.Invoke(false);
    onRerollAllowed.Invoke(false);
    onRVAllowed.Invoke(false);
    extraCardRVAwarded = false;
}

void LootboxOpeningUI::ResetTriggers() {
    UIPage::ResetTriggers();
    // A trigger left over from one box could otherwise start the video's animation on the next;
    // OpenPage calls this before it grabs the box.
    AnimatorExtension::ResetTrigger(animator, animExtraCardRVAwarded);
}

void LootboxOpeningUI::OnModalClosed(UIPage& modal) {
    UIPage::OnModalClosed(modal);
    onRerollAllowed.Invoke(IsRerollAllowed());
    onRerollAffordable.Invoke(false);
    onRVAllowed.Invoke(IsExtraCardRvAllowed());
}

void LootboxOpeningUI::StartScreenShake(Card::Rarity rarity) {
    if (!screenshakes) return;
    const std::string name = EnumName(rarity);
    const auto& presets = screenshakes->array;
    // Takes the first preset whose name contains the rarity's name, so the order of the array
    // matters where names overlap; with no match there is no shake.
    const auto preset = std::ranges::find_if(
        presets, [&](const CameraShake::ShakeData& data) { return data.name.find(name) != std::string::npos; });
    if (preset != presets.end()) screenshakes->cameraShake->Shake(*preset);
}

void LootboxOpeningUI::HandleUpdate() {
    if (IsWaitingFor()) return;
    UIPage::HandleUpdate();
    lootboxCard->HandleUpdate();
    if (!overviewActive) return;
    for (const Ref<CardUI>& widget : overviewWidgets) {
        if (widget->GetNode().IsActiveSelf()) widget->HandleUpdate();
    }
    for (const Ref<CardUI>& widget : premiumOverviewWidgets) {
        if (widget->GetNode().IsActiveSelf()) widget->HandleUpdate();
    }
    // Run on each update during the overview, so that a lost or regained connection swaps the
    // video button and the offline image.
    UpdateButtonStates();
}
