/*
 * Runs the leaderboard page: it fills rows from the event's latest ranking, keeps a copy of the
 * player's row inside the visible part, and switches between ranking and name view through
 * animator triggers. RequestPage loads the end time, rows, rewards and hero, then picks the view.
 * Events from the name entry drive the speech bubble and the wrong-name reaction, and an accepted
 * name also refreshes the list. Opening plays two chained sequences, SnapToTop and then
 * PingToPlayer, whose handles are kept so that a new opening can stop them.
 */
#include "screens/arena/leaderboard_page.h"

#include <algorithm>
#include <cmath>

#include "battle/presentation/character.h"
#include "economy/rewards/reward.h"
#include "engine/animation/animator.h"
#include "engine/format/format.h"
#include "engine/text/text.h"
#include "engine/time/time.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "framework/animation/animator_extension.h"
#include "framework/logging/dev_log.h"
#include "game/cards/card_asset_database.h"
#include "game/player/player_controller.h"
#include "game/run/game_mode_controller.h"
#include "game/settings/art_settings.h"
#include "game/settings/game_settings.h"
#include "modes/arena/event_game_mode.h"
#include "screens/arena/event_art_settings.h"
#include "screens/arena/events_tab.h"
#include "screens/arena/select_avatar_page.h"
#include "screens/widgets/text_settings.h"
#include "screens/widgets/ui_character.h"
#include "tutorial/tutorial_controller.h"
#include "ui/kit/controls.h"
#include "ui/pages/ui_page_controller.h"
#include "ui/widgets/countdown_timer.h"

// The list.

void UI_Leaderboard::Initialize(GameBehaviour& parent) {
    GameBehaviour::Initialize(parent);
    scrollRect->onValueChanged.AddLazyListener(this, &UI_Leaderboard::OnScrolled);
    if (username) username->onValidContinueButtonPress.AddLazyListener(this, &UI_Leaderboard::Refresh);
    GameMode().eventGameMode->onUpdatedContestants.AddLazyListener(this, &UI_Leaderboard::Refresh);
    // The tracker's height stands in for a row's: 140 gives 70, used to clamp the tracker and to
    // find a row's top edge. Tracker and rows must therefore be equally high.
    halfPlayerEntrySize = RectOf(playerTracker->GetNode()).Height() / 2;
    FetchRequiredComponents();
}

void UI_Leaderboard::OnScrolled(Vector2) {
    UpdatePlayerTrackerPosition();
}

void UI_Leaderboard::HandleUpdate() {
    // Repeated on update because the row can move without a scroll event, for instance when a
    // refresh changes the player's rank.
    UpdatePlayerTrackerPosition();
}

void UI_Leaderboard::FetchRequiredComponents() {
    entries.clear();
    for (Node* child : content->GetNode().Children())
        if (auto* row = child->Get<UI_LeaderboardEntry>()) entries.emplace_back(*row);
}

// Grows the pool but does not shrink it: with 5 rows, a count of 7 makes two more, while a count
// of 3 hides the last two and keeps them for later.
void UI_Leaderboard::ResizeEntries(int count) {
    while (std::ssize(entries) < count) entries.emplace_back(entryTemplate(content->GetNode()));
    for (int i = 0; i < std::ssize(entries); ++i) entries[i]->GetNode().SetActive(i < count);
}

void UI_Leaderboard::UpdateData(bool animate) {
    const std::vector<EventMode::SimpleContestant>& ranking = GameMode().eventGameMode->Level().LatestRanking();
    // An empty ranking leaves the rows, the tracker and a running sequence as they were.
    if (ranking.empty()) return;
    const int count = static_cast<int>(ranking.size());
    ResizeEntries(count);
    // Forgotten before the search, so that a ranking without the player hides the tracker instead
    // of following an old row.
    playerEntry = {};
    for (int i = 0; i < count; ++i) {
        EventMode::SimpleContestant row = ranking[i];
        if (row.isPlayer) {
            row.name = Player().Username();
            playerEntry = entries[i];
            playerTracker->Initialize(*this, i + 1, row);
            Player().onAvatarChanged.AddLazyListener(playerTracker.Get(), &UI_LeaderboardEntry::UpdatePlayerAvatar);
        }
        entries[i]->Initialize(*this, i + 1, row);
    }
    playerTracker->GetNode().SetActive(static_cast<bool>(playerEntry));
    if (!animate) return;
    // Both are stopped, since SnapToTop ends by starting a ping and a leftover of either would
    // fight over the content's position. A snap cut short leaves scrolling off, and the new one
    // turns it on again.
    ping.Stop();
    snap.Stop();
    snap = StartSequence(SnapToTop());
}

void UI_Leaderboard::ResetContentPosition() {
    // Movement stops before the content is placed, or the remaining speed could carry the list off
    // the top again.
    scrollRect->StopMovement();
    content->SetAnchoredPosition({content->AnchoredPosition().x, 0});
    scrollRect->UpdatePrevData();
}

Sequence UI_Leaderboard::SnapToTop() {
    scrollRect->vertical = false;
    ResetContentPosition();
    co_await Seconds(showLength);
    scrollRect->vertical = true;
    UpdatePlayerTrackerPosition();
    ping = StartSequence(PingToPlayer());
}

// Brings the row's top edge to the middle of the view, as far as the list reaches. With a view
// 1000 high, content 3000 high and a row at y -1270 with half height 70, rowTop is 1200 and end is
// 700, within the limit of 2000. From start 0 that is further than viewHalf, 500, so the list
// moves. For a rowTop of 800, end is 300 and the list stays.
Sequence UI_Leaderboard::PingToPlayer() {
    if (!playerEntry) co_return;
    const float viewHalf = scrollRect->viewport->Height() / 2;
    const float start = content->AnchoredPosition().y;
    const float rowTop = std::abs(RectOf(playerEntry->GetNode()).AnchoredPosition().y) - halfPlayerEntrySize;
    // Further than the list scrolls would only spring back.
    const float limit = std::max(0.0f, content->Height() - scrollRect->viewport->Height());
    const float end = std::clamp(rowTop - viewHalf, 0.0f, limit);
    co_await NextFrame();
    if (std::abs(start - end) <= viewHalf) co_return;
    for (float clock = 0; clock < 1;) {
        clock += Time::Delta();
        // Clamped so that a curve that overshoots cannot push the list past start or end.
        const float blend = std::clamp(pingToPlayerCurve.Evaluate(clock), 0.0f, 1.0f);
        content->SetAnchoredPosition({content->AnchoredPosition().x, start + (end - start) * blend});
        co_await NextFrame();
    }
    // Lands exactly on end even when the curve does not finish at 1.
    content->SetAnchoredPosition({content->AnchoredPosition().x, end});
}

void UI_Leaderboard::UpdatePlayerTrackerPosition() {
    if (!playerEntry || !playerTracker) return;
    // Corners 0 and 1 give the view's lower and upper edge in world space, so the half height is
    // scaled to world units too. With edges at 0 and 1000 and a half of 70, a row at -300 puts the
    // tracker at 70, while a row at 500 is simply covered.
    const auto corners = scrollRectTransform->WorldCorners();
    const float half = halfPlayerEntrySize * playerEntry->GetNode().WorldScale().y;
    const float bottom = corners[0].y + half;
    const float top = corners[1].y - half;
    Vector3 position = playerEntry->GetNode().Position();
    // std::clamp needs a low bound that is not above the high one. A view lower than one row
    // breaks that, so the row's own y is then used as it is.
    position.y = bottom <= top ? std::clamp(position.y, bottom, top) : position.y;
    playerTracker->GetNode().SetPosition(position);
}

void UI_Leaderboard::Refresh() {
    UpdateData(false);
}

// The reward bands.

void UI_LeaderboardReward::UpdateVisuals(const Reward& reward, int bandIndex, MinMaxInt positions) {
    offer->UpdateVisuals(&reward);
    // A band of one place prints a single number: 4 to 4 gives "4", and 4 to 10 gives "4 - 10".
    ranks->SetText(positions.min == positions.max ? Format("{0}", positions.min)
                                                  : Format("{0} - {1}", positions.min, positions.max));
    const EventArtSettings::RankColors* colours = ArtSettings().events->GetRankColors(bandIndex);
    if (!colours) return;
    ranks->SetColor(colours->textColor);
    if (offer->infoText) offer->infoText->SetColor(colours->textColor);
    if (offer->infoBackground) offer->infoBackground->SetColor(colours->textColor);
    if (offer->amountText) offer->amountText->SetColor(colours->textColor);
    if (offer->entryGlow) offer->entryGlow->SetColor(colours->glowColor);
}

void UI_LeaderboardRewards::UpdateRewards() {
    const auto& bands = GameMode().eventGameMode->Settings().rating.leaderboardRewards;
    // Walks the slots, not the bands: with 6 slots, 4 bands hide the last two, and 8 bands show
    // only the first six.
    for (int i = 0; i < std::ssize(rewards); ++i) {
        UI_LeaderboardReward& slot = *rewards[i];
        const bool shown = i < std::ssize(bands);
        slot.GetNode().SetActive(shown);
        if (!shown) continue;
        slot.Initialize(*this);
        slot.offer->Initialize(slot);
        slot.UpdateVisuals(Reward(bands[i].reward), i, bands[i].position);
    }
}

// The speech bubble.

void UI_LeaderboardSpeechBubble::Initialize(const TextSettingsAsset& textSettings) {
    settings = &textSettings.leaderBoardSpeechBubble;
}

bool UI_LeaderboardSpeechBubble::HasSettings() const {
    if (!settings)
        DevLog::LogError("Leaderboard", "Settings {0} have not been assigned", "LeaderBoardSpeechBubbleSettings");
    return settings != nullptr;
}

// Takes a pointer to a string member, so that the fixed lines share one guard. Without settings
// the old words stay in the bubble.
void UI_LeaderboardSpeechBubble::Say(const std::string LeaderBoardSpeechBubbleSettings::*line) {
    if (HasSettings()) text->SetText(settings->*line);
}

void UI_LeaderboardSpeechBubble::SetLeaderboardDefaultText() {
    Say(&LeaderBoardSpeechBubbleSettings::leaderboardDefault);
}

void UI_LeaderboardSpeechBubble::SetUsernameDefaultText() {
    Say(&LeaderBoardSpeechBubbleSettings::usernameDefault);
}

void UI_LeaderboardSpeechBubble::SetUsernameTooShortText() {
    Say(&LeaderBoardSpeechBubbleSettings::usernameTooShort);
}

void UI_LeaderboardSpeechBubble::SetUsernameTooLongText() {
    Say(&LeaderBoardSpeechBubbleSettings::usernameTooLong);
}

void UI_LeaderboardSpeechBubble::SetUsernameInappropriateText(const std::string& name) {
    if (HasSettings()) text->SetText(DevLog::FormatSafely(settings->usernameInappropriate, name));
}

// The page.

void UIPage_Leaderboard::OnInitialize() {
    UIPage::OnInitialize();
    speechBubble->Initialize(*GameSettings().textSettings);
    uiCharacter->Initialize(*this);
    username->Initialize(*this);
    username->onValidContinueButtonPress.AddLazyListener(this, &UIPage_Leaderboard::GoToLeaderboards);
    username->onUsernameInputType.AddLazyListener(this, &UIPage_Leaderboard::OnUsernameInputType);
    closeButton->onClick.AddLazyListener(this, &UIPage_Leaderboard::ClickClose);
    Tutorial().onTutorialChanged.AddLazyListener(this, &UIPage_Leaderboard::ShowHeldBackClose);
    ShowHeldBackClose();
    leaderboard->Initialize(*this);
    eventEndTime->Initialize(*this, std::nullopt);
    rewards->Initialize(*this);
    Player().onAvatarChanged.AddLazyListener(this, &UIPage_Leaderboard::ShowHero);
}

void UIPage_Leaderboard::RequestPage() {
    UIPage::RequestPage();
    eventEndTime->OnSetEndTime(GameMode().eventGameMode->Level().ShownEndTime());
    leaderboard->UpdateData(true);
    rewards->UpdateRewards();
    ShowHero();
    // A player with a name goes straight to the ranking unless ForceShowAvatar was called. The
    // flag is cleared below, so it serves one request only.
    if (Player().HasSetUsername() && !forceShowAvatars) {
        GoToLeaderboards();
    } else {
        GoToUsername();
    }
    forceShowAvatars = false;
}

// The player's avatar presents the page.
void UIPage_Leaderboard::ShowHero() {
    const UnitAsset* unit = CardDatabase().GetUnit(Player().Avatar());
    // Loading is skipped only while the same unit is already on show, so a hidden figure is loaded
    // again. With no unit, the old figure goes and none follows.
    if (unit == uiCharacter->characterAsset && uiCharacter->GetNode().IsActiveSelf()) return;
    uiCharacter->HideAndUnload();
    uiCharacter->characterAsset = unit;
    if (unit) uiCharacter->ShowAndLoad();
}

void UIPage_Leaderboard::HandleUpdate() {
    UIPage::HandleUpdate();
    eventEndTime->HandleUpdate();
    leaderboard->HandleUpdate();
}

// Held back by a lesson, the close button looks as idle as the other controls that the lesson holds back.
void UIPage_Leaderboard::ShowHeldBackClose() {
    closeButton->SetInteractable(!Tutorial().IsTutorialBlockingElement(Element::LeaderboardClose));
}

void UIPage_Leaderboard::ClickClose() {
    // Asked again at the click, so that the block does not rest on the button's state alone.
    if (Tutorial().IsTutorialBlockingElement(Element::LeaderboardClose)) return;
    Close();
}

void UIPage_Leaderboard::Close() {
    if (!CanStartClosing()) return;
    StopWrongName();
    UIPages().selectAvatar->Cleanup();
    UIPage::Close();
}

// An accepted name arrives here twice, through the Valid verdict and through
// onValidContinueButtonPress, so these steps must bear repeating.
void UIPage_Leaderboard::GoToLeaderboards() {
    StopWrongName();
    speechBubble->SetLeaderboardDefaultText();
    AnimatorExtension::SetTrigger(animator, animLeaderboard);
}

void UIPage_Leaderboard::GoToUsername() {
    speechBubble->SetUsernameDefaultText();
    AnimatorExtension::SetTrigger(animator, animUsername);
}

// Valid and Change return early; the other three set their complaint and go on to the wrong-name
// reaction.
void UIPage_Leaderboard::OnUsernameInputType(UsernameInputType type) {
    switch (type) {
        case UsernameInputType::Valid:
            GoToLeaderboards();
            return;
        case UsernameInputType::Short:
            speechBubble->SetUsernameTooShortText();
            break;
        case UsernameInputType::Long:
            speechBubble->SetUsernameTooLongText();
            break;
        case UsernameInputType::Inappropriate:
            speechBubble->SetUsernameInappropriateText(username->inputField->GetText());
            break;
        case UsernameInputType::Change:
            if (wrongName.IsRunning()) {
                // Typing during the stun must not wipe the complaint at once, so the default text
                // waits until WrongName ends.
                setUsernameSpeechBubbleToDefaultAfterWrongName = true;
            } else {
                speechBubble->SetUsernameDefaultText();
            }
            return;
    }
    VisualizeWrongName();
}

void UIPage_Leaderboard::VisualizeWrongName() {
    // Restarts instead of stacking: a second wrong try within the stun gets a full stun of its
    // own.
    StopWrongName();
    wrongName = StartSequence(WrongName());
}

void UIPage_Leaderboard::StopWrongName() {
    if (!wrongName.IsRunning()) return;
    wrongName.Stop();
    // A hero left stunned would stay so.
    if (Character* hero = uiCharacter->GetCharacter()) hero->Stun(false);
}

Sequence UIPage_Leaderboard::WrongName() {
    AnimatorExtension::SetTrigger(animator, animWrongName);
    if (Character* hero = uiCharacter->GetCharacter()) hero->Stun(true);
    co_await Seconds(stunLength);
    // The hero is fetched anew after the wait, since ShowHero may have swapped or removed it
    // meanwhile.
    if (Character* hero = uiCharacter->GetCharacter()) hero->Stun(false);
    if (setUsernameSpeechBubbleToDefaultAfterWrongName) {
        setUsernameSpeechBubbleToDefaultAfterWrongName = false;
        speechBubble->SetUsernameDefaultText();
    }
}
