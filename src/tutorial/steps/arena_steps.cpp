#include "tutorial/steps/arena_steps.h"

#include "engine/input/input.h"
#include "engine/text/text.h"
#include "engine/time/time.h"
#include "game/player/player_controller.h"
#include "game/run/game_mode_controller.h"
#include "game/settings/game_settings.h"
#include "modes/arena/arena_event_level.h"
#include "modes/arena/event_game_mode.h"
#include "screens/arena/events_tab.h"
#include "screens/arena/input_username.h"
#include "screens/arena/leaderboard_page.h"
#include "screens/arena/pick_opponent_page.h"
#include "tutorial/steps/menu_step_elements.h"
#include "tutorial/tutorial_controller.h"
#include "tutorial/ui_tutorial.h"
#include "ui/hud/battle_prep.h"
#include "ui/hud/event_setup.h"
#include "ui/hud/ui_hud.h"
#include "ui/kit/controls.h"
#include "ui/menu/bottom_ui.h"
#include "ui/pages/ui_page_controller.h"
#include "ui/quests/quest_controller.h"
#include "ui/quests/quest_visuals.h"
#include "ui/shell/ui_controller.h"

namespace {

// Every way out of the arena that its lessons hold shut.
std::vector<Element> ArenaWaysOut(std::initializer_list<Element> more = {}) {
    std::vector<Element> blocked = MenuNavigationExcept({Element::EventsScreen});
    blocked.insert(blocked.end(), more);
    return blocked;
}

} // namespace

// What the four share.

void ArenaLesson::OnInitialize() {
    FTUE_BasePressButton::OnInitialize();
    eventsButton = UI().MenuButtons().eventsButton;
    button = eventsButton->button;
    socket = eventsButton->tutorialSocket;
}

EventGameMode& ArenaLesson::Arena() const {
    return *GameMode().eventGameMode;
}

bool ArenaLesson::IsEventOpen(bool active) const {
    if (!GameSettings().eventGameMode->remotableSettings.enabled || !Arena().IsModeUnlocked()) return false;
    // An ended event offers no roll and no challenge, and its closing screen waits for the running lesson: a lesson
    // begun then could never be finished.
    return !active || (Arena().IsActive() && !Arena().IsCompleted());
}

bool ArenaLesson::InEventsMenu() const {
    return UI().MenuButtons().MenuState() == MenuState::Events;
}

bool ArenaLesson::InSomeMenu() const {
    return UI().MenuButtons().MenuState() != MenuState::None;
}

void ArenaLesson::PointAtEventsButton(const TutorialSettings::PressButtonSettings& hint, bool hideAllAfter) {
    hideAllAfterEventsButton = hideAllAfter;
    pressButtonSettings = hint;
    button = eventsButton->button;
    socket = eventsButton->tutorialSocket;
    // Beside the tab wherever the screen's shape puts it: a place fixed on the screen can lie far from it.
    ShowHintBesideSocket();
    button->onClick.AddLazyListener(this, &ArenaLesson::OnEventsButtonClicked);
}

void ArenaLesson::OnEventsButtonClicked() {
    // The bar's own listener has run: when it could not open the arena yet, the hint stays for the next press.
    if (!InEventsMenu()) return;
    eventsButton->button->onClick.RemoveListener(this, &ArenaLesson::OnEventsButtonClicked);
    if (hideAllAfterEventsButton) {
        HideTutorialUI();
    } else {
        TutorialUI().HideUIHand();
    }
    AfterEventsButton();
}

void ArenaLesson::PointAt(const TutorialSettings::PressButtonSettings& hint, Button& target, bool textBeside) {
    pressButtonSettings = hint;
    button = target;
    // A button laid out from an edge has its pivot there; its body is centred on what the player sees.
    const auto* kitButton = dynamic_cast<const KitButton*>(&target);
    socket = kitButton && kitButton->body ? *kitButton->body : target.GetNode();
    if (textBeside) return ShowHintBesideSocket();
    FTUE_BasePressButton::ChangeToActive();
}

Sequence ArenaLesson::ShowForAtLeast(float seconds) {
    // Any press ends the hint: the pressing hand says so, as it does in the other lessons, where the hint has one. The
    // quests' hint has none: the hand would lie over the quest that it speaks of.
    if (socket && pressButtonSettings.useHand) TutorialUI().PlaceUIHand(*socket);
    bool pressed = false;
    for (float shown = 0; shown < seconds; shown += Time::Delta()) {
        pressed = pressed || Input::PointerPressed();
        co_await NextFrame();
    }
    if (!pressed) {
        const auto press = [] { return Input::PointerPressed(); };
        co_await Until(press);
    }
    HideTutorialUI();
}

// The hint of the leaderboard's name stops with its step too, or it would hide the next step's guidance.
void ArenaLesson::StopListening() {
    sequence.Stop();
    eventsButton->button->onClick.RemoveListener(this, &ArenaLesson::OnEventsButtonClicked);
    if (button) button->onClick.RemoveListeners(this);
}

void ArenaLesson::ChangeToDone() {
    FTUE_BasePressButton::ChangeToDone();
    StopListening();
}

// A name for the leaderboard.

FTUE_MultiplayerEventLeaderboard::FTUE_MultiplayerEventLeaderboard() {
    analyticsName = "MultiplayerEventLeaderboard";
    tutorialOrder = 19;
    blockedElements = ArenaWaysOut({Element::LeaderboardClose, Element::RollHeroesInArenaEvent});
}

void FTUE_MultiplayerEventLeaderboard::OnInitialize() {
    ArenaLesson::OnInitialize();
    settings = GameSettings().tutorialSettings->multiplayerEventLeaderboard;
}

void FTUE_MultiplayerEventLeaderboard::CheckStateOnLoad() {
    if (TutorialController::IsCompleted(Controller().FTUE_MultiplayerEventLeaderboard())) currentState = State::Done;
}

void FTUE_MultiplayerEventLeaderboard::Save() {
    Controller().SetFTUE_MultiplayerEventLeaderboard(TutorialState::Completed);
}

bool FTUE_MultiplayerEventLeaderboard::CanStart() {
    if (!IsEventOpen(false) || GameMode().RunState() != RunState::Menu) return false;
    if (Arena().Level().HasRollsLeft()) return false;
    return InSomeMenu() && !UIPages().IsShowingPage();
}

void FTUE_MultiplayerEventLeaderboard::ChangeToActive() {
    tutorialCompleted = false;
    if (InEventsMenu()) return PointAtLeaderboardButton();
    PointAtEventsButton(settings.button1, true);
}

void FTUE_MultiplayerEventLeaderboard::PointAtLeaderboardButton() {
    PointAt(settings.button2, *UI().Events().leaderboardButton, true);
    button->onClick.AddLazyListener(this, &FTUE_MultiplayerEventLeaderboard::OnLeaderboardClicked);
}

void FTUE_MultiplayerEventLeaderboard::OnLeaderboardClicked() {
    button->onClick.RemoveListener(this, &FTUE_MultiplayerEventLeaderboard::OnLeaderboardClicked);
    HideTutorialUI();
    // The tab's own listener has asked for the page, which shows the name's entry to a player without a name.
    UI_InputUsername& username = *UIPages().leaderboard->username;
    pressButtonSettings = settings.button3;
    socket = username.tutorialSocket;
    ShowHintBesideSocket();
    sequence.Stop();
    sequence = StartSequence(ShowForAtLeast(settings.minFocusShowTime));
    username.onValidContinueButtonPress.AddLazyListener(this, &FTUE_MultiplayerEventLeaderboard::OnUsernameEntered);
    if (Player().HasSetUsername()) OnUsernameEntered();
}

void FTUE_MultiplayerEventLeaderboard::OnUsernameEntered() {
    UIPages().leaderboard->username->onValidContinueButtonPress.RemoveListener(
        this, &FTUE_MultiplayerEventLeaderboard::OnUsernameEntered);
    UIPages().leaderboard->Close();
    tutorialCompleted = true;
}

void FTUE_MultiplayerEventLeaderboard::ChangeToDone() {
    ArenaLesson::ChangeToDone();
    UIPages().leaderboard->username->onValidContinueButtonPress.RemoveListeners(this);
}

// Rolling the heroes.

FTUE_MultiplayerEventRollHeroes::FTUE_MultiplayerEventRollHeroes() {
    analyticsName = "MultiplayerEventRollHeroes";
    tutorialOrder = 20;
    blockedElements = ArenaWaysOut();
}

void FTUE_MultiplayerEventRollHeroes::OnInitialize() {
    ArenaLesson::OnInitialize();
    settings = GameSettings().tutorialSettings->multiplayerEventRollHeroes;
}

void FTUE_MultiplayerEventRollHeroes::CheckStateOnLoad() {
    if (TutorialController::IsCompleted(Controller().FTUE_MultiplayerEventRollHeroes())) currentState = State::Done;
}

void FTUE_MultiplayerEventRollHeroes::Save() {
    Controller().SetFTUE_MultiplayerEventRollHeroes(TutorialState::Completed);
}

int FTUE_MultiplayerEventRollHeroes::RollsNeeded() const {
    return Arena().Settings().rolls.characterRollCount;
}

bool FTUE_MultiplayerEventRollHeroes::HasRolled() const {
    return Arena().Level().RollsCompleted() > 0;
}

bool FTUE_MultiplayerEventRollHeroes::HasRollsLeft() const {
    return Arena().Level().RollsCompleted() < RollsNeeded();
}

bool FTUE_MultiplayerEventRollHeroes::IsInRollHeroes() const {
    return GameMode().EventActive() && (HasRolled() || GameMode().RunState() == RunState::ChoosingPawn);
}

bool FTUE_MultiplayerEventRollHeroes::CanStart() {
    if (!IsEventOpen(true)) return false;
    if (IsInRollHeroes()) return true;
    return InSomeMenu() && !UIPages().IsShowingPage() &&
           TutorialController::IsCompleted(Controller().FTUE_MultiplayerEventLeaderboard());
}

bool FTUE_MultiplayerEventRollHeroes::CanComplete() {
    return tutorialCompleted || (Arena().IsCompleted() && !IsInRollHeroes());
}

void FTUE_MultiplayerEventRollHeroes::ChangeToActive() {
    tutorialCompleted = false;
    if (!HasRollsLeft()) {
        tutorialCompleted = true;
        return;
    }
    if (IsInRollHeroes()) {
        sequence = StartSequence(WaitForTheSetup());
        return;
    }
    if (InEventsMenu()) return PointAtRollButton();
    PointAtEventsButton(settings.button1, false);
}

void FTUE_MultiplayerEventRollHeroes::PointAtRollButton() {
    PointAt(settings.button2, *UI().Events().rollButton->rollButton, true);
    button->onClick.AddLazyListener(this, &FTUE_MultiplayerEventRollHeroes::OnRollClicked);
}

void FTUE_MultiplayerEventRollHeroes::OnRollClicked() {
    button->onClick.RemoveListener(this, &FTUE_MultiplayerEventRollHeroes::OnRollClicked);
    HideTutorialUI();
    sequence.Stop();
    sequence = StartSequence(WaitForTheSetup());
}

Sequence FTUE_MultiplayerEventRollHeroes::WaitForTheSetup() {
    const auto rolled = [this] { return !HasRollsLeft(); };
    co_await Until(rolled);
    Button& finalize = *UI().hud->eventSetup->button->enabledButton;
    promptCancelled = false;
    finalize.onClick.AddLazyListener(this, &FTUE_MultiplayerEventRollHeroes::CancelPrompt);
    finalize.onClick.AddLazyListener(this, &FTUE_MultiplayerEventRollHeroes::OnFinalizePressed);
    co_await Seconds(settings.delayBeforeFinalizeButtonPrompt);
    finalize.onClick.RemoveListener(this, &FTUE_MultiplayerEventRollHeroes::CancelPrompt);
    finalize.onClick.RemoveListener(this, &FTUE_MultiplayerEventRollHeroes::OnFinalizePressed);
    if (promptCancelled) co_return;
    button = finalize;
    TutorialUI().PlaceUIHand(finalize.GetNode());
    finalize.onClick.AddLazyListener(this, &FTUE_MultiplayerEventRollHeroes::OnFinalizePressed);
}

void FTUE_MultiplayerEventRollHeroes::OnFinalizePressed() {
    HideTutorialUI();
    UI().hud->eventSetup->button->enabledButton->onClick.RemoveListeners(this);
    tutorialCompleted = true;
}

void FTUE_MultiplayerEventRollHeroes::ChangeToDone() {
    HideTutorialUI();
    StopListening();
    UI().hud->eventSetup->button->enabledButton->onClick.RemoveListeners(this);
}

// Challenging the weakest rival.

FTUE_MultiplayerEventChallengeRivals::FTUE_MultiplayerEventChallengeRivals() {
    analyticsName = "MultiplayerEventChallengeRivals";
    tutorialOrder = 21;
    blockedElements = ArenaWaysOut();
}

void FTUE_MultiplayerEventChallengeRivals::OnInitialize() {
    ArenaLesson::OnInitialize();
    settings = GameSettings().tutorialSettings->multiplayerEventChallengeRivals;
}

void FTUE_MultiplayerEventChallengeRivals::CheckStateOnLoad() {
    if (TutorialController::IsCompleted(Controller().FTUE_MultiplayerEventChallengeRivals())) {
        currentState = State::Done;
    }
}

void FTUE_MultiplayerEventChallengeRivals::Save() {
    Controller().SetFTUE_MultiplayerEventChallengeRivals(TutorialState::Completed);
}

bool FTUE_MultiplayerEventChallengeRivals::CanStart() {
    if (!IsEventOpen(true) || !InSomeMenu()) return false;
    if (TutorialController::IsNotCompleted(Controller().FTUE_MultiplayerEventRollHeroes())) return false;
    if (UIPages().IsShowingPage()) return false;
    // Each event has its heroes rolled afresh. Until they are, the challenge cannot be pressed, and the lesson's cover
    // would keep the player from the roll.
    if (Arena().Level().RollsCompleted() < Arena().Settings().rolls.characterRollCount) return false;
    tutorialCompleted = Arena().State().battlesStarted > 0;
    return true;
}

void FTUE_MultiplayerEventChallengeRivals::ChangeToActive() {
    pointingAtChallenge = false;
    if (InEventsMenu()) return PointAtChallenge();
    PointAtEventsButton(settings.button1, false);
}

void FTUE_MultiplayerEventChallengeRivals::PointAtChallenge() {
    PointAt(settings.button2, *UI().Events().challenge->challengeButton, true);
    pointingAtChallenge = true;
    HandleUpdate();
}

void FTUE_MultiplayerEventChallengeRivals::HandleUpdate() {
    if (!pointingAtChallenge || !button) return;
    button->onClick.AddLazyListener(this, &FTUE_MultiplayerEventChallengeRivals::OnChallengeClicked);
}

void FTUE_MultiplayerEventChallengeRivals::OnChallengeClicked() {
    pointingAtChallenge = false;
    button->onClick.RemoveListener(this, &FTUE_MultiplayerEventChallengeRivals::OnChallengeClicked);
    HideTutorialUI();
    sequence.Stop();
    sequence = StartSequence(PointAtWeakestRival());
}

// The rivals are shown from the frame after the page is asked for.
Sequence FTUE_MultiplayerEventChallengeRivals::PointAtWeakestRival() {
    co_await NextFrame();
    const auto shown = [this] { return UIPages().eventPickOpponent->GetLowestRatingRival() != nullptr; };
    co_await Until(shown);
    PointAt(settings.button3, *UIPages().eventPickOpponent->GetLowestRatingRival()->challenge, true);
    button->onClick.AddLazyListener(this, &FTUE_MultiplayerEventChallengeRivals::OnRivalClicked);
}

void FTUE_MultiplayerEventChallengeRivals::OnRivalClicked() {
    button->onClick.RemoveListener(this, &FTUE_MultiplayerEventChallengeRivals::OnRivalClicked);
    HideTutorialUI();
    GameMode().onRunStateChanged.AddLazyListener(this, &FTUE_MultiplayerEventChallengeRivals::OnRunStateChanged);
}

void FTUE_MultiplayerEventChallengeRivals::OnRunStateChanged(RunState state) {
    if (state != RunState::Menu) return;
    GameMode().onRunStateChanged.RemoveListener(this, &FTUE_MultiplayerEventChallengeRivals::OnRunStateChanged);
    tutorialCompleted = true;
}

// Whichever way it ends, nothing of it goes on listening, or a later press would call up guidance with no step.
void FTUE_MultiplayerEventChallengeRivals::ChangeToDone() {
    pointingAtChallenge = false;
    ArenaLesson::ChangeToDone();
    UI().Events().challenge->challengeButton->onClick.RemoveListeners(this);
    GameMode().onRunStateChanged.RemoveListeners(this);
}

// The arena's quests.

FTUE_MultiplayerEventQuests::FTUE_MultiplayerEventQuests() {
    analyticsName = "MultiplayerEventQuests";
    tutorialOrder = 22;
    blockedElements = ArenaWaysOut({Element::RollHeroesInArenaEvent});
}

void FTUE_MultiplayerEventQuests::OnInitialize() {
    ArenaLesson::OnInitialize();
    settings = GameSettings().tutorialSettings->multiplayerEventQuests;
}

void FTUE_MultiplayerEventQuests::CheckStateOnLoad() {
    if (TutorialController::IsCompleted(Controller().FTUE_MultiplayerEventQuests())) currentState = State::Done;
}

void FTUE_MultiplayerEventQuests::Save() {
    Controller().SetFTUE_MultiplayerEventQuests(TutorialState::Completed);
}

bool FTUE_MultiplayerEventQuests::CanStart() {
    if (!IsEventOpen(true) || !InSomeMenu()) return false;
    if (!TutorialController::IsCompleted(Controller().FTUE_MultiplayerEventChallengeRivals())) return false;
    // It follows the first challenge, whose result shows first: over that page its cut-out would show quests shaded by
    // the page, its bubble would lie on the page and the page's CONTINUE would be held back by a lesson of the hub.
    return !UIPages().IsShowingPage();
}

void FTUE_MultiplayerEventQuests::ChangeToActive() {
    tutorialCompleted = false;
    if (InEventsMenu()) return ShowQuests();
    PointAtEventsButton(settings.button1, false);
}

void FTUE_MultiplayerEventQuests::ShowQuests() {
    const UI_QuestController& quests = *UI().hud->topUI->quests;
    std::vector<UI_QuestVisuals*> shown;
    for (const Ref<UI_QuestVisuals>& visual : quests.questVisuals) {
        if (visual && visual->GetNode().IsActiveSelf()) shown.push_back(visual.Get());
    }
    Node& anchor = shown.size() > 1 ? shown[1]->questText->GetNode() : *quests.questHolder;
    pressButtonSettings = settings.questFocus;
    pressButtonSettings.useHand = false;
    socket = anchor;
    // The bubble stands beside the quests, wherever the screen's shape puts them.
    ShowHintBesideSocket();
    sequence.Stop();
    sequence = StartSequence(ShowThenEnd());
}

Sequence FTUE_MultiplayerEventQuests::ShowThenEnd() {
    co_await ShowForAtLeast(settings.minFocusShowTime);
    tutorialCompleted = true;
}
