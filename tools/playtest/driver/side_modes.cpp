#include "driver/side_modes.h"

#include "driver/driver.h"
#include "driver/on_screen.h"
#include "economy/battle_pass/battle_pass_controller.h"
#include "game/root/game_controller.h"
#include "game/run/game_mode_controller.h"
#include "modes/arena/arena_event_level.h"
#include "modes/arena/event_game_mode.h"
#include "modes/arena/event_settings.h"
#include "screens/arena/battle_end_page.h"
#include "screens/arena/events_tab.h"
#include "screens/arena/pick_opponent_page.h"
#include "screens/battle_pass/battle_pass_pages.h"
#include "screens/battle_pass/battle_pass_widgets.h"
#include "screens/lootbox/lootbox_opening_ui.h"
#include "ui/hud/ui_hud.h"
#include "ui/kit/controls.h"
#include "ui/kit/smart_controls.h"
#include "ui/menu/main_menu.h"
#include "ui/pages/ui_page_controller.h"
#include "ui/shell/ui_controller.h"

namespace {

constexpr float patienceWithAControl = 20; // seconds of play before the same control is tapped again

UIController& Ui() {
    return *GameController::Current()->uiController;
}

EventGameMode& Arena() {
    return *GameController::Current()->GameMode().eventGameMode;
}

bool OnTop(const UIPage& page) {
    return page.IsVisible() && !page.IsWaitingFor();
}

bool Reachable(Node& node) {
    return node.IsActiveInHierarchy() && OnScreen::Aim(node).position.has_value();
}

} // namespace

float SideModes::Played() const {
    return static_cast<float>(driver.Frames()) * Driver::frameLength;
}

// Not tapped in a while, and from now on tapped.
bool SideModes::Due(std::string_view what) {
    const auto last = lastTapped.find(what);
    if (last != lastTapped.end() && Played() - last->second < patienceWithAControl) return false;
    lastTapped.insert_or_assign(std::string(what), Played());
    return true;
}

bool SideModes::TapOnce(std::string_view what, Node& node) {
    if (!Reachable(node) || !Due(what)) return false;
    driver.Tap(node);
    driver.Wait(0.5f);
    return true;
}

bool SideModes::TapOnce(std::string_view name) {
    if (!OnScreen::CanTap(name) || !Due(name)) return false;
    driver.Tap(name);
    driver.Wait(1);
    return true;
}

bool SideModes::AnswerThePage() {
    UIPageController& pages = *Ui().uiPages;
    // A box that a reward brings opens over the pass, and is the player's to open.
    if (pages.lootboxes->IsVisible()) return false;
    if (OnTop(*pages.battlePassMilestones)) return ClaimOnThePass();
    if (OnTop(*pages.eventBattleEnd)) return TakeTheBattleEnd();
    if (OnTop(*pages.eventPickOpponent)) return ChallengeARival();
    return false;
}

// The free side of every milestone that is reached, one at a time; premium is never bought. Then the page closes.
// Once the season is over a reached milestone still shows its claim, but the pass refuses it: what is left is paid on
// the season's last page, back in the menu, so the page is closed instead.
bool SideModes::ClaimOnThePass() {
    UIPage_BattlePassMilestones& page = *Ui().uiPages->battlePassMilestones;
    if (page.IsAnimating() || page.IsScrolling()) {
        driver.Wait(0.5f);
        return true;
    }
    const BattlePassController& pass = *GameController::Current()->battlePass;
    for (int milestone = 0; milestone < std::ssize(page.Rows()); ++milestone) {
        UI_BattlePassMilestoneReward& reward = *page.Rows()[milestone]->freeReward;
        if (!reward.CanClaim() || !pass.CanClaimReward(milestone, BattlePassRewardType::Free) ||
            !Reachable(reward.claimButton->GetNode())) {
            continue;
        }
        driver.Tap(reward.claimButton->GetNode());
        driver.Wait(1);
        if (reward.IsClaimed()) ++tally.passRewards;
        return true;
    }
    return TapOnce("the pass's close", page.closeButton->GetNode());
}

// The rating counts up before the page may be closed.
bool SideModes::TakeTheBattleEnd() {
    UIPage_EventBattleEnd& page = *Ui().uiPages->eventBattleEnd;
    if (!page.closeButton->IsInteractable() || !Reachable(page.closeButton->GetNode())) {
        driver.Wait(0.5f);
        return true;
    }
    ++tally.arenaBattles;
    if (page.isVictory) ++tally.arenaWins;
    driver.Tap(page.closeButton->GetNode());
    driver.Wait(1);
    return true;
}

// The weakest rival is the likeliest win.
bool SideModes::ChallengeARival() {
    UIPage_EventPickOpponent& page = *Ui().uiPages->eventPickOpponent;
    UI_EventRivalBanner* rival = page.GetLowestRatingRival();
    if (rival && TapOnce("a rival", rival->challenge->GetNode())) return true;
    return TapOnce("the rivals' close", page.closeButton->GetNode());
}

bool SideModes::PlayInTheMenu() {
    if (!GameController::Current()->GameMode().IsInMenu() || Ui().uiPages->IsShowingPage()) return false;
    UI_BattlePassTopBar& pass = *Ui().hud->topUI->battlePassTopBar;
    if (pass.CurrentState() == UI_BattlePassTopBar::State::Claim && TapOnce("the pass", pass.button->GetNode())) {
        return true;
    }
    return GoToTheArena();
}

// With energy to spare, the heroes are rolled when a roll is ready, and then a rival is challenged. Never for gems.
bool SideModes::GoToTheArena() {
    EventGameMode& arena = Arena();
    if (!arena.IsModeUnlocked() || !arena.IsActive() || arena.IsCompleted()) return false;
    const ArenaEventLevel& level = arena.Level();
    if (!level.HasEnergy(arena.Settings().energy.challengePrice)) return false;
    const bool rolled = level.RollsCompleted() >= arena.Settings().rolls.characterRollCount;
    const bool canRoll = arena.CanStartNewRoll();
    if (!canRoll && arena.GetChallengeFormat(rolled) != ChallengeFormat::Energy) return false;

    UI_Events& tab = *Ui().mainMenu->eventsMenu;
    if (!tab.IsVisible()) return TapOnce("Events");
    if (canRoll && TapOnce("the roll", tab.rollButton->rollButton->GetNode())) return true;
    return arena.GetChallengeFormat(rolled) == ChallengeFormat::Energy &&
           TapOnce("the challenge", tab.challenge->challengeButton->GetNode());
}
