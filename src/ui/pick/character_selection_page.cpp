/*
 * Runs one roll from request to pick. RequestPage stores the roll and decides which offer is able,
 * OnShow deals the cards and makes that offer available, and the cards report back through
 * PrepareSlotFinish and FinishedSlotSequence, which open the locks step by step. A pick, or the
 * merge of three alike, goes through ObtainCharacter, which passes the hero on and closes the
 * page. The reels, the video wait and the pick share inputLock, so a change to one of them must be
 * checked against the others. Answers to a video count only while awaitingVideo is set.
 */
#include "ui/pick/character_selection_page.h"

#include <algorithm>

#include "battle/grid/dynamic_grid.h"
#include "battle/team/character_selection_controller.h"
#include "battle/units/pawns_controller.h"
#include "battle/world/world_controller.h"
#include "economy/ads/game_ad_settings.h"
#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_query.h"
#include "framework/animation/animator_extension.h"
#include "framework/text/set_text_core.h"
#include "game/analytics/game_analytics.h"
#include "game/audio/audio_service.h"
#include "game/audio/audio_settings_asset.h"
#include "game/cards/unit_card.h"
#include "game/currencies/currency.h"
#include "game/run/game_mode_controller.h"
#include "game/settings/art/world_settings.h"
#include "game/settings/art_settings.h"
#include "game/settings/game_settings.h"
#include "modes/framework/game_mode.h"
#include "services/analytics/standard_events.h"
#include "ui/cards/stats_card.h"
#include "ui/hud/progression_bar.h"
#include "ui/hud/ui_hud.h"
#include "ui/kit/smart_controls.h"
#include "ui/kit/theme.h"
#include "ui/pick/character_selection_settings.h"
#include "ui/shell/screen_effects.h"
#include "ui/shell/ui_controller.h"

namespace {

// An option without a card maps to INVALID, so the comparisons of options need no null checks of
// their own.
CardID IdOf(const CardUpgradeInfo& info) {
    return info.card ? info.card->ID : CardID::INVALID;
}

void SetShown(const Ref<Node>& node, bool shown) {
    if (node) node->SetActive(shown);
}

template <class Widget>
void SetShown(const Ref<Widget>& widget, bool shown) {
    if (widget) widget->GetNode().SetActive(shown);
}

template <class Widget>
bool IsShown(const Ref<Widget>& widget) {
    return widget && widget->GetNode().IsActiveSelf();
}

constexpr float videoAnswerPatience = 3; // seconds

} // namespace

void UIPage_CharacterSelection::OnInitialize() {
    for (const Ref<UI_StatsCard>& card : buttons) card->Initialize(*this);
    // Counts the reels as stopped until a request or a reroll with slot animation winds the number
    // back.
    finishedSlots = static_cast<int>(buttons.size());
    rerollRvButton->onClick.AddLazyListener(this, &UIPage_CharacterSelection::ClickRvReroll);
    rerollAllRvButton->onClick.AddLazyListener(this, &UIPage_CharacterSelection::ClickRvRerollAll);
    rerollAllHardCurrencyButton->onClick.AddLazyListener(this, &UIPage_CharacterSelection::HandleHardCurrencyRerollAll);
    GameMode().onRunStateChanged.AddLazyListener(this, &UIPage_CharacterSelection::OnRunStateChanged);
}

// A roll that the run has left behind without a pick, such as on quitting to the menu, is no longer on offer.
void UIPage_CharacterSelection::OnRunStateChanged(RunState state) {
    // Visible but no longer requested means that the page is already on its way out, so it is left
    // to finish instead of being shut at once.
    const bool closingAfterPick = !isRequested && IsVisible();
    if (state == RunState::ChoosingPawn || !IsActive() || closingAfterPick) return;
    awaitingVideo = false;
    SetClosed();
}

void UIPage_CharacterSelection::RequestPage() {
    throw std::logic_error("The hero selection page needs a roll");
}

void UIPage_CharacterSelection::RequestPage(const CharacterRollResult& roll) {
    if (IsActive()) SetClosed();

    inputLock = buttonLock = tutorialLock = false;
    // With spinning reels the locks start closed and the cards' callbacks open them. Without the
    // animation no reel has to be waited for, so they stay open.
    if (SlotAnimation()) {
        finishedSlots = 0;
        inputLock = buttonLock = tutorialLock = true;
    }
    awaitingVideo = false;
    selection = roll.options;
    rerollCard = roll.reroll;

    GameAdController& ads = GameAds();
    // Reads the selection through IsTwoOfAKind, so the roll must be stored before this line. Three
    // alike get no offer, as they merge by themselves.
    rerollRv = {.isAble = IsTwoOfAKind() && !IsThreeOfAKind() && ads.CanReRollCharacter(),
                .currency = CurrencyUsed::RewardedVideo};
    rerollAllRv = {};
    // The two offers are never able on the same roll, and a video is preferred to gems.
    const bool byVideo = ads.CanReRollAllCharacter() && ads.CanReRollAllRV();
    // A pair whose third hero can be swapped makes the first offer able and this one not. Without
    // that, an able video makes this offer able, and failing both, the gem offer decides.
    rerollAllRv.isAble = rerollRv.isAble || byVideo ? !rerollRv.isAble : ads.CanReRollAllHardCurrency();
    rerollAllRv.currency = ads.CanReRollAllRV()             ? CurrencyUsed::RewardedVideo
                           : ads.CanReRollAllHardCurrency() ? CurrencyUsed::HardCurrency
                                                            : CurrencyUsed::RewardedVideo;

    HideOffers();
    RefreshOfferStates();
    for (const Ref<UI_StatsCard>& card : buttons) SetShown(card, false);
    UIPage::RequestPage();
}

Sequence UIPage_CharacterSelection::_Show() {
    // The cards were hidden by the request and are dealt in OnShow, so the page has nothing to
    // spin during this pause.
    co_await Seconds(initialDelayForShowing);
    co_await UIPage::_Show();
}

void UIPage_CharacterSelection::OnShow() {
    UIPage::OnShow();
    // The smaller count guards both lists: a roll of two on three cards fills two and leaves the
    // third hidden.
    const std::size_t shown = std::min(buttons.size(), selection.size());
    for (std::size_t i = 0; i < shown; ++i) {
        SetShown(buttons[i], true);
        buttons[i]->InitializeSlotButton(*this, selection[i], static_cast<int>(i));
    }

    fullDuplicatesRoll = IsThreeOfAKind();
    // Leaves before the offers are made available: the merge is certain, and a reroll would take
    // the three apart.
    if (fullDuplicatesRoll) return StartThreeOfAKind();
    if (rerollRv.isAble && rerollCard && !rerollRv.isAwarded) {
        rerollRv.isAvailable = IsTwoOfAKind();
        RefreshOfferStates();
    }
    if (rerollAllRv.isAble && !rerollAllRv.isAwarded) {
        rerollAllRv.isAvailable = !IsThreeOfAKind();
        RefreshOfferStates();
    }
}

void UIPage_CharacterSelection::HandleUpdate() {
    if (IsRequestedOrVisible()) FitToTheBoard();
    // Connection and gems can change while the page is open, so a visible offer is checked again
    // on each update.
    if (IsRequestedOrVisible() && (rerollRv.isAvailable || rerollAllRv.isAvailable)) RefreshOfferStates();
}

void UIPage_CharacterSelection::FitToTheBoard() {
    if (!heading || !offers) return;
    Node& node = heading->GetNode();
    const Node& content = *node.Parent();
    const auto* area = content.Get<RectTransform>();
    // Starts from the authored places each time, so that the scale and shifts of earlier frames
    // don't add up. If something needed below is absent, the early returns leave the heading and
    // offers there.
    node.SetLocalScale(1);
    heading->SetAnchoredPosition(headingPosition);
    offers->SetAnchoredPosition(offersPosition);
    const auto* canvas = content.GetInParents<Canvas>();
    const Camera* camera = Camera::Main();
    const DynamicGrid* grid = World().grid.Get();
    const UI_HUD* hud = UI().hud.Get();
    if (!area || !canvas || !camera || !grid || !grid->gridCenter || !hud || !hud->topUI ||
        !hud->topUI->progressionBar) {
        return;
    }

    // Heights in the anchored terms of the heading and the offers: from the middle of the content.
    const float middle = area->LocalRect().Center().y;
    // Takes a world height through the camera to the screen and then into the content, and gives
    // nothing if the canvas can't convert it.
    const auto seen = [&](float worldY) -> std::optional<float> {
        const Vector3 point(grid->gridCenter->Position().x, worldY, 0);
        const auto local = canvas->ScreenToLocal(content, Vector2(camera->WorldToScreenPoint(point)));
        return local ? std::optional(local->y - middle) : std::nullopt;
    };
    const float squaresTop = grid->GetTopEdgeYPosition();
    // Mirrors the top edge about the grid's centre: with the centre at 1 and the top at 5, the
    // bottom is at -3.
    const float squaresBottom = 2 * grid->gridCenter->Position().y - squaresTop;
    constexpr float frame = ::ArtSettings::WorldSettings::frameMargin;
    const std::optional<float> boardTop = seen(squaresTop + frame);
    const std::optional<float> boardBottom = seen(squaresBottom - frame);
    const std::optional<float> floorOfSquares = seen(squaresBottom);
    const Rect bar = UiQuery::ScreenRect(hud->topUI->progressionBar->GetNode());
    const auto barBottom = canvas->ScreenToLocal(content, bar.min);
    if (!boardTop || !boardBottom || !floorOfSquares || !barBottom || bar.IsEmpty()) return;

    const float height = heading->Size().y;
    const float floor = *boardTop + Theme::smallGap;
    // The heading moves only if its lower edge would come under the floor. At y 526 and height 232
    // that edge is at 410; with a floor of 430 and a ceiling of 600 the scale is 170 / 232, about
    // 0.73, and the centre goes to 430 + 85 = 515. With no room at all the scale stops at 0 and
    // never turns negative.
    if (headingPosition.y - height / 2 < floor) {
        const float ceiling = barBottom->y - middle - Theme::smallGap;
        const float scale = std::clamp((ceiling - floor) / height, 0.0f, 1.0f);
        node.SetLocalScale(scale);
        heading->SetAnchoredPosition({headingPosition.x, floor + scale * height / 2});
    }
    // The offers stand below the board, or on its squares above the frame where they would reach the frame.
    const float half = offers->Size().y / 2;
    // With a half height of 70, the offers' top at -450, a gap of 10 and the frame's lower edge at
    // -480, the test is -450 > -490, so they move. If the squares end at -440, the new centre is
    // -440 + 10 + 70 = -360.
    if (offersPosition.y + half > *boardBottom - Theme::smallGap) {
        offers->SetAnchoredPosition({offersPosition.x, *floorOfSquares + Theme::smallGap + half});
    }
}

bool UIPage_CharacterSelection::IsTwoOfAKind() const {
    // Compares the first two options and no others: A, A, B is a pair here, while A, B, B is not.
    return selection.size() >= 2 && IdOf(selection[0]) == IdOf(selection[1]);
}

bool UIPage_CharacterSelection::IsThreeOfAKind() const {
    return IsTwoOfAKind() && selection.size() >= 3 && IdOf(selection[1]) == IdOf(selection[2]);
}

int UIPage_CharacterSelection::RerollAllPrice() const {
    return GameAds().Settings().characterRerollAll.hardCurrencyPrice;
}

bool UIPage_CharacterSelection::SlotAnimation() const {
    return GameSettings().UI->slots.slotAnimation;
}

bool UIPage_CharacterSelection::IsCampaign() const {
    return GameMode().CampaignActive();
}

void UIPage_CharacterSelection::UpdateStarVisuals(CardID id, bool reroll) const {
    World().selection->UpdateStarVisuals(id, reroll);
}

void UIPage_CharacterSelection::PrepareSlotFinish() {
    // Acts for the last reel alone: with three cards, when two have finished. The offers may then
    // appear while that reel comes to rest, though inputLock still holds back picks and clicks.
    if (finishedSlots + 1 != static_cast<int>(buttons.size())) return;
    buttonLock = false;
    RefreshOfferStates();
}

void UIPage_CharacterSelection::FinishedSlotSequence() {
    // Counts to the number of cards. From 0, the second stop frees the tutorial and the third
    // opens the input; after a swap of the third hero the count begins at 2, so a single stop
    // completes it.
    ++finishedSlots;
    const int count = static_cast<int>(buttons.size());
    if (finishedSlots == count) {
        inputLock = false;
        if (fullDuplicatesRoll) {
            // The merge waits for the last reel here, so that the third match isn't given away
            // while it spins. inputLock must be open by then, or the pick at the end of the merge
            // would be ignored.
            StartSequence(ThreeOfAKind());
        } else {
            RefreshOfferStates();
        }
    } else if (finishedSlots + 1 == count) {
        // All but the last card have stopped: the tutorial may point at one.
        tutorialLock = false;
    }
}

Node* UIPage_CharacterSelection::TryGetCharacterButton(CardID id) const {
    for (const Ref<UI_StatsCard>& card : buttons) {
        if (card && card->GetCardID() == id) return card->tutorialSocket.Get();
    }
    return nullptr;
}

// Offers

void UIPage_CharacterSelection::HideOffers() {
    for (const Ref<Node>& node : {rerollRvButtonOffline, rerollRvParticle, rerollAllRvButtonOffline,
                                  rerollAllInsufficientButton, rerollAllRvParticle}) {
        SetShown(node, false);
    }
    for (const Ref<SmartButton>& button : {rerollRvButton, rerollAllRvButton, rerollAllHardCurrencyButton}) {
        SetShown(button, false);
    }
}

void UIPage_CharacterSelection::RefreshOfferStates() {
    if (!GetNode().IsActiveSelf()) return;
    RefreshRerollOne();
    RefreshRerollAll();
}

void UIPage_CharacterSelection::RefreshRerollOne() {
    if (!rerollRv.isAvailable || buttonLock || !IsCampaign()) {
        SetShown(rerollRvButton, false);
        SetShown(rerollRvButtonOffline, false);
        SetShown(rerollRvParticle, false);
        return;
    }
    const bool can = CanReroll();
    const bool online = HasInternet();
    // Reports the offer when its button goes from hidden to shown. The test must come before
    // SetShown below; otherwise the refresh on each update would either miss the event or send it
    // again and again.
    if (can && online && !IsShown(rerollRvButton)) {
        GameAnalytics().StandardEvents().SendAdOfferedEvent(GameAdPlacement::RerollCharacter);
    }
    SetShown(rerollRvButton, can && online);
    SetShown(rerollRvButtonOffline, can && !online);
    SetShown(rerollRvParticle, can);
}

void UIPage_CharacterSelection::RefreshRerollAll() {
    if (!rerollAllRv.isAvailable || buttonLock || !IsCampaign()) {
        SetShown(rerollAllRvButton, false);
        SetShown(rerollAllRvButtonOffline, false);
        SetShown(rerollAllRvParticle, false);
        SetShown(rerollAllHardCurrencyButton, false);
        SetShown(rerollAllInsufficientButton, false);
        return;
    }
    const bool byVideo = rerollAllRv.currency == CurrencyUsed::RewardedVideo;
    const bool byGems = rerollAllRv.currency == CurrencyUsed::HardCurrency;
    const bool can = CanRerollAll();
    const bool online = HasInternet();
    if (byVideo && can && online && !IsShown(rerollAllRvButton)) {
        GameAnalytics().StandardEvents().SendAdOfferedEvent(GameAdPlacement::RerollAllCharacters);
    }
    const int price = RerollAllPrice();
    for (const Ref<SetTextCore>& text : rerollHardPrices) {
        if (text) text->SetText(price);
    }
    const bool affordable = HardCurrency().CanAfford(price);
    SetShown(rerollAllRvButton, byVideo && can && online);
    SetShown(rerollAllRvButtonOffline, byVideo && can && !online);
    SetShown(rerollAllHardCurrencyButton, byGems && can && affordable);
    SetShown(rerollAllInsufficientButton, byGems && can && !affordable);
    SetShown(rerollAllRvParticle, can);
}

// Videos and gems

void UIPage_CharacterSelection::StartVideoWait() {
    inputLock = true;
    // Set before the caller asks for the video, so that an answer arriving within that very call
    // is not dropped.
    awaitingVideo = true;
    rvRerollSafetyRoutine.Stop();
    rvRerollSafetyRoutine = StartSequence(NoAnswerTimer());
}

Sequence UIPage_CharacterSelection::NoAnswerTimer() {
    co_await Seconds(videoAnswerPatience);
    // Gives the input back after three seconds without an answer, so a silent video can't hold up
    // the pick. awaitingVideo stays set, so a later answer still counts unless a pick or a new
    // roll has come first.
    if (!rerollRv.isAwarded) inputLock = false;
}

void UIPage_CharacterSelection::ClickRvReroll() {
    if (!CanReroll() || inputLock || !rerollCard) return;
    StartVideoWait();
    GameAds().StartReRollCharacterRv({this, &UIPage_CharacterSelection::HandleRvReroll},
                                     {this, &UIPage_CharacterSelection::HandleRvRerollFailure});
}

void UIPage_CharacterSelection::ClickRvRerollAll() {
    if (!CanRerollAll() || inputLock) return;
    StartVideoWait();
    GameAds().StartReRollCharacterAllRv({this, &UIPage_CharacterSelection::HandleRvRerollAll},
                                        {this, &UIPage_CharacterSelection::HandleRvRerollFailure});
}

void UIPage_CharacterSelection::HandleRvRerollFailure(AdPlacement /*placement*/, const std::string& /*error*/) {
    if (!awaitingVideo) return;
    awaitingVideo = false;
    rvRerollSafetyRoutine.Stop();
    inputLock = false;
}

void UIPage_CharacterSelection::HandleRvReroll(AdPlacement /*placement*/, bool rewarded) {
    if (!awaitingVideo) return;
    awaitingVideo = false;
    rvRerollSafetyRoutine.Stop();
    inputLock = false;
    // The offer is tested again, because the roll may have changed while the video ran.
    if (!rewarded || !rerollCard || !CanReroll()) return;

    rerollRv.isAwarded = true;
    // One reroll rules out the other: the swap withdraws the offer to draw all again, and
    // RerollAll withdraws the swap.
    rerollAllRv.isAble = false;
    GameMode().ActiveGameMode()->AddRerollIntoSelectPawnOptions();
    World().pawns->ResetMergeVisuals();
    SetShown(rerollRvParticle, false);
    GameAds().UpdateReRollCharacterCooldown();
    GameAds().RerollCharacterCompleted();
    RefreshOfferStates();

    if (SlotAnimation()) {
        // The first two cards stay as they are and count as stopped, so the third card's finish
        // takes the count to 3 and opens the input.
        finishedSlots = 2;
        inputLock = true;
    }
    constexpr std::size_t last = 2;
    if (selection.size() <= last || buttons.size() <= last) return;
    // The stored option must change before IsThreeOfAKind is asked below, or the completed three
    // would go unnoticed.
    selection[last] = *rerollCard;
    UpdateStarVisuals(IdOf(*rerollCard), true);
    UpdateStarVisuals(IdOf(selection[0]), false);
    SetShown(buttons[last], true);
    buttons[last]->InitializeSlotButton(*this, *rerollCard, static_cast<int>(last));

    fullDuplicatesRoll = IsThreeOfAKind();
    if (fullDuplicatesRoll) StartThreeOfAKind();
}

void UIPage_CharacterSelection::HandleRvRerollAll(AdPlacement /*placement*/, bool rewarded) {
    if (!awaitingVideo) return;
    awaitingVideo = false;
    rvRerollSafetyRoutine.Stop();
    inputLock = false;
    if (rewarded && CanRerollAll()) RerollAll();
}

// The same guard as the video's, and nothing happens unless the gems were spent.
void UIPage_CharacterSelection::HandleHardCurrencyRerollAll() {
    if (!CanRerollAll() || inputLock || rerollAllRv.currency != CurrencyUsed::HardCurrency) return;
    // The last of the checks, because it takes the gems: a locked page or an offer for video must
    // be turned away before it.
    if (!HardCurrency().Spend(RerollAllPrice(), "Reroll All")) return;
    RerollAll();
}

void UIPage_CharacterSelection::RerollAll() {
    for (const Ref<UI_StatsCard>& card : buttons) SetShown(card, false);
    inputLock = false;
    rerollAllRv.isAwarded = true;
    rerollRv.isAble = false;

    // The mode draws the new options; the old selection is replaced here before the cards and the
    // test for three alike read it.
    selection = GameMode().ActiveGameMode()->RerollAllPawnOptions().options;
    World().pawns->ResetMergeVisuals();
    SetShown(rerollAllRvParticle, false);
    // The cooldown belongs to the video, so a reroll paid in gems doesn't start it.
    if (rerollAllRv.currency != CurrencyUsed::HardCurrency) GameAds().UpdateReRollCharacterAllCooldown();
    GameAds().RerollCharacterAllCompleted();
    RefreshOfferStates();

    if (SlotAnimation()) {
        finishedSlots = 0;
        inputLock = true;
    }
    const std::size_t shown = std::min(buttons.size(), selection.size());
    for (std::size_t i = 0; i < shown; ++i) {
        SetShown(buttons[i], true);
        buttons[i]->InitializeSlotButton(*this, selection[i], static_cast<int>(i));
    }
    fullDuplicatesRoll = IsThreeOfAKind();
    if (fullDuplicatesRoll) StartThreeOfAKind();
}

// Three of a kind and the pick

void UIPage_CharacterSelection::StartThreeOfAKind() {
    // Forces the pick to the merged hero. With slot animation the merge itself is started by
    // FinishedSlotSequence, since the reels are still to spin.
    cardToObtain = IdOf(selection[0]);
    if (!SlotAnimation()) StartSequence(ThreeOfAKind());
}

Sequence UIPage_CharacterSelection::ThreeOfAKind() {
    const auto& timing = *ArtSettings().characterSelectionSettings;
    AnimatorExtension::SetBool(mergeAnimator, merge, true);
    co_await Seconds(timing.fusionDelay);
    // The middle card becomes the two-star hero, as the outer two fly into it in the merge
    // animation.
    if (buttons.size() > 1) buttons[1]->UpdateCharacter(2);
    UI().screenBorderEffect->PlayThreeOfAKindMergeAnimation();
    Audio().Play(AudioSettings().ui.mergeCard);
    co_await Seconds(timing.disapearanceDelay);
    // Takes the same path as a pick by hand, but with two stars. With the default timings this
    // comes 0.25 + 1.5 = 1.75 seconds after the merge began.
    ObtainCharacter(cardToObtain, 2);
}

void UIPage_CharacterSelection::ObtainCharacter(CardID id, int starLevel) {
    // A valid cardToObtain, set by the tutorial or by three alike, lets just that hero through.
    // INVALID means a free choice.
    if (Card::IsValid(cardToObtain)) {
        if (id != cardToObtain) return;
        cardToObtain = CardID::INVALID;
    }
    if (inputLock) return;

    // Stays locked until the next request, so a second tap while the page closes can't pick
    // another hero.
    inputLock = true;
    awaitingVideo = false;
    // If left running, the timer would open inputLock again and let a second pick in.
    rvRerollSafetyRoutine.Stop();
    World().selection->CardSelected(id, starLevel);
    rerollCard.reset();
    StartSequence(CloseWhenOnTop());
}

// A page stacked over this one, such as a trait's, holds the close back until it has gone.
Sequence UIPage_CharacterSelection::CloseWhenOnTop() {
    while (IsRequestedOrVisible() && !CanStartClosing()) co_await NextFrame();
    // Also reached if the page went away during the wait; the test at the start of Close decides
    // whether there is still something to close.
    Close();
}

void UIPage_CharacterSelection::Close() {
    if (!CanStartClosing()) return;
    if (IsCampaign()) {
        if (CanReroll()) GameAds().UpdateReRollCharacterUnusedCooldown();
        // An unused gem offer gets no cooldown here; an unused video does. Both tests read the
        // offers as they stand at closing, so a new path that withdraws an offer earlier also
        // skips its cooldown.
        if (CanRerollAll() && rerollAllRv.currency == CurrencyUsed::RewardedVideo) {
            GameAds().UpdateReRollCharacterAllUnusedCooldown();
        }
    }
    UIPage::Close();
}
