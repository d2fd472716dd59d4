/*
 * Shows the reward of a finished event and completes the event when it is claimed. Both ways of
 * opening fetch the reward first, because `UpdateVisuals` reads it unchecked; with none, they
 * complete the event instead of opening. `Claim` completes the event and then closes the page.
 */
#include "screens/arena/end_of_event_page.h"

#include "economy/rewards/reward.h"
#include "game/player/player_controller.h"
#include "game/run/game_mode_controller.h"
#include "modes/arena/event_game_mode.h"
#include "screens/arena/events_tab.h"
#include "screens/deals/daily_deals.h"
#include "ui/kit/controls.h"

void UIPage_EndOfEvent::OnInitialize() {
    UIPage::OnInitialize();
    entry->Initialize(*this);
    claimButton->onClick.AddLazyListener(this, &UIPage_EndOfEvent::Claim);
}

bool UIPage_EndOfEvent::FetchReward() {
    reward = GameMode().eventGameMode->Level().Reward();
    return reward.has_value();
}

void UIPage_EndOfEvent::RequestPage() {
    // A repeated request must not fetch again or complete the event while the page is up.
    if (IsRequestedOrVisible()) return;
    if (!FetchReward()) {
        GameMode().eventGameMode->CompleteEvent();
        return;
    }
    UpdateVisuals();
    UIPage::RequestPage();
}

void UIPage_EndOfEvent::ShowModal() {
    if (IsRequestedOrVisible()) return;
    if (!FetchReward()) {
        GameMode().eventGameMode->CompleteEvent();
        return;
    }
    UpdateVisuals();
    UIPage::ShowModal();
}

void UIPage_EndOfEvent::OpenPage() {
    // Lets a reused page be claimed again.
    claimed = false;
    UIPage::OpenPage();
}

void UIPage_EndOfEvent::UpdateVisuals() {
    const Reward shown(*reward);
    entry->UpdateVisuals(&shown);
    const ArenaEventLevel& level = GameMode().eventGameMode->Level();
    if (const EventMode::SimpleContestant* player = level.GetSimplePlayerContestant()) {
        // Works on a copy, so the username replaces the contestant's name on this page only.
        EventMode::SimpleContestant row = *player;
        row.name = Player().Username();
        playerEntry->Initialize(*this, level.PlayerRank(), row);
    }
}

void UIPage_EndOfEvent::Claim() {
    // If the page cannot close yet, `claimed` stays false and a later click still works.
    if (claimed || !CanStartClosing()) return;
    claimed = true;
    GameMode().eventGameMode->CompleteEvent();
    reward.reset();
    Close();
}
