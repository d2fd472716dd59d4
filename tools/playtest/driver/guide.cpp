/*
 * Plays the running lesson one action at a time from what OnScreen::Guide reports, and throws when
 * a lesson stalls or its overlay outlives it. Player calls Look at the start of each round of
 * play, and Act later in the round unless something more pressing was answered first. Act waits,
 * drags, taps or types, and remembers between calls since when the lesson, a silence, the hand and
 * the same picture have lasted. Those clocks count driver frames, so the limits are in seconds of
 * play and not of the wall clock.
 */
#include "driver/guide.h"

#include <regex>

#include "battle/units/pawn.h"
#include "battle/units/pawns_controller.h"
#include "battle/world/world_controller.h"
#include "driver/battlefield.h"
#include "driver/on_screen.h"
#include "driver/player.h"
#include "engine/records/json.h"
#include "engine/ui/control.h"
#include "engine/ui/ui_query.h"
#include "game/root/game_controller.h"
#include "game/run/game_mode_controller.h"
#include "modes/campaign/campaign_game_mode.h"
#include "tutorial/tutorial.h"
#include "tutorial/tutorial_controller.h"

namespace {

constexpr float readingTime = 1;          // seconds to take in an explanation before touching the screen
constexpr float patienceWithNothing = 3;  // seconds that a running lesson may show nothing before play goes on
constexpr float patienceWithTheSame = 60; // seconds that a lesson may show the same while it is answered
constexpr float overlayFade = 1;          // seconds within which the overlay has gone once a lesson has ended

// Null when no game runs. The pointer is borrowed from the game, so it is fetched again after
// anything that may launch the game anew.
TutorialController* Lessons() {
    const Ref<GameController> game = GameController::Current();
    return game ? game->tutorial.Get() : nullptr;
}

// Takes a point from the top left corner and flips it, as UiQuery wants the y axis up. A target
// without a Control counts as reached; a disabled Control does not.
bool ReachesAControl(Vector2 point) {
    const Node* target = UiQuery::TapTargetAt(OnScreen::FlipY(point));
    if (!target) return false;
    const auto* control = target->Get<Control>();
    return !control || control->IsInteractable();
}

// A unit is picked up by its body; the hand may point at its head.
Vector2 ChestOfTheUnitAt(Vector2 point) {
    // Needs a game with a campaign world, as nothing here is checked for null.
    const PawnsController& roster = *GameController::Current()->GameMode().campaignGameMode->World().pawns;
    std::optional<Vector2> nearest;
    for (const Ref<Pawn>& pawn : roster.AllPlayerPawns()) {
        const Vector2 chest = Battlefield::ScreenPoint(pawn->Position() + Vector3(0, 0.6f, 0));
        if (!nearest || glm::distance(chest, point) < glm::distance(*nearest, point)) nearest = chest;
    }
    // With no units the point comes back unchanged, so the drag starts where the hand points.
    return nearest.value_or(point);
}

// The saved states' names and values, as the record writes them.
std::vector<std::pair<std::string, std::string>> SavedStates(const TutorialControllerState& state) {
    std::vector<std::pair<std::string, std::string>> fields;
    // Kept in a variable because the regex iterators point into it.
    const std::string saved = ToJson(state);
    // Takes "FTUE_TapPawn": "Completed" as one pair; the optional quotes let bare numbers through
    // too. The raw string needs its own delimiter, as the pattern itself contains a bracket
    // followed by a quote.
    static const std::regex field(R"re("(\w+)"\s*:\s*"?(\w+)"?)re");
    for (auto match = std::sregex_iterator(saved.begin(), saved.end(), field); match != std::sregex_iterator();
         ++match) {
        fields.emplace_back((*match)[1], (*match)[2]);
    }
    return fields;
}

// The steps whose states are saved under other names.
constexpr std::pair<std::string_view, std::string_view> savedUnderAnotherName[] = {
    {"FTUE_LaunchFirstQuestTutorial", "FTUE_LaunchFirstQuest"},
    {"FTUE_PlacementTutorial", "FTEU_PlacementTutorial"},
    {"FTUE_CompleteQuest", "FTUE_QuestCompleted"},
    {"FTUE_PressWorldsButton", "FTUE_GoToWorlds"},
    {"FTUE_CompleteQuest_2", "FTUE_QuestCompleted_2"},
};

std::string Point(Vector2 at) {
    return fmt::format("{:.0f} {:.0f}", at.x, at.y);
}

} // namespace

float Guide::Now() const {
    return static_cast<float>(driver.Frames()) * Driver::frameLength;
}

// Ignored counts as learnt just as Completed does. The result is empty when no game runs.
std::vector<std::string> Guide::Learnt() const {
    std::vector<std::string> fields;
    const TutorialController* lessons = Lessons();
    if (!lessons) return fields;
    for (const auto& [name, value] : SavedStates(lessons->State())) {
        if (value == "Completed" || value == "Ignored" || value == "1" || value == "2") fields.push_back(name);
    }
    return fields;
}

// Reads the names from a default state, so it works before a game is launched.
std::vector<std::string> Guide::LessonNames() {
    std::vector<std::string> names;
    for (const auto& field : SavedStates({})) names.push_back(field.first);
    return names;
}

// FTUE_PressWorldsButton gives FTUE_GoToWorlds; a step that is not in the table keeps its own
// name.
std::string Guide::SavedName(std::string_view step) {
    for (const auto& [stepName, saved] : savedUnderAnotherName) {
        if (stepName == step) return std::string(saved);
    }
    return std::string(step);
}

std::string Guide::LessonNamed(std::string_view name) {
    const std::vector<std::string> names = LessonNames();
    const std::string saved = SavedName(name);
    if (std::ranges::count(names, saved) > 0) return saved;
    throw std::invalid_argument(fmt::format("no lesson is named {}; the lessons are {}", name, fmt::join(names, " ")));
}

// False without a game. Empty slots in the list count as done.
bool Guide::AllLearnt() const {
    const TutorialController* lessons = Lessons();
    return lessons && std::ranges::all_of(lessons->tutorials,
                                          [](const Ref<::Tutorial>& step) { return !step || step->IsCompleted(); });
}

// Compares node names with the names that Act took from CurrentActiveTutrorial, so the two must
// stay the same strings.
std::vector<std::string> Guide::Uninterrupted() const {
    std::vector<std::string> names;
    if (const TutorialController* lessons = Lessons()) {
        for (const Ref<::Tutorial>& step : lessons->tutorials) {
            if (step && !interrupted.contains(step->GetNode().Name())) names.push_back(step->GetNode().Name());
        }
    }
    return names;
}

std::string Guide::Describe() const {
    const TutorialController* lessons = Lessons();
    if (!lessons) return "no game runs; ";
    std::string text = fmt::format("lesson {}; ", lessons->CurrentActiveTutrorial());
    const std::string shown = OnScreen::Guide().Describe();
    if (!shown.empty()) text += "the overlay shows:\n" + shown;
    return text + "saved: " + ToJson(lessons->State()) + "\n";
}

// The count is stored even when it falls, so states that come back after a relaunch count as
// learnt again. The first look answers true if the save already holds a learnt state.
bool Guide::Look() {
    const std::size_t count = Learnt().size();
    const bool more = count > learnt;
    learnt = count;
    const TutorialController* lessons = Lessons();
    if (lessons && !lessons->IsActive()) ThrowIfOverlayIsLeft("after the lesson ended");
    return more;
}

void Guide::ThrowIfOverlayIsLeft(std::string_view when) {
    // Looks the controller up at each call, since the second check comes after the game has run on
    // for a second.
    const auto left = [] {
        const TutorialController* lessons = Lessons();
        return lessons && !lessons->IsActive() && OnScreen::Guide().Shows();
    };
    if (!left()) return;
    driver.Wait(overlayFade); // it may be fading, or the next lesson may be about to begin
    if (!left()) return;
    throw std::runtime_error(fmt::format("the lessons' overlay stayed up {}, with no lesson running; {}on screen:\n{}",
                                         when, Describe(), OnScreen::Dump()));
}

bool Guide::Act() {
    TutorialController* lessons = Lessons();
    // Forgetting the lesson makes the next one start its clocks afresh, even if it has the same
    // name.
    if (!lessons || !lessons->IsActive()) {
        lessonSeen.clear();
        return false;
    }
    const std::string lesson = lessons->CurrentActiveTutrorial();
    if (lesson != lessonSeen) {
        lessonSeen = lesson;
        lessonSince = quietSince = Now();
    }
    const Guidance shown = OnScreen::Guide();
    // Waits until the overlay shows something, or for a second if it shows nothing, so that the
    // lesson is under way when the game is killed.
    if (interrupting && !interrupted.contains(lesson) && (shown.Shows() || Now() - lessonSince > readingTime)) {
        Interrupt(lesson);
        // Ends the round here, because the controller and the guidance read above belong to the
        // game before the relaunch.
        return true;
    }
    // Text alone, or a cut-out over the battlefield alone, gives nothing to touch and counts as
    // quiet. With the 0.25 seconds that Player adds, this waits for about six rounds and then
    // answers false. It goes on doing so until something shows, as quietSince stays put, and
    // Player takes its usual steps meanwhile.
    if (!shown.Points() && !shown.focus) {
        // Waiting for something to show, or for the player to do as the text says.
        if (Now() - quietSince < patienceWithNothing) {
            driver.Wait(0.25f);
            return true;
        }
        return false;
    }
    quietSince = Now();
    CheckForADeadEnd(lesson, shown.Describe());

    // An open text field comes before the hand and the cut-out.
    if (driver.Device().Input().textInput) {
        TypeAName();
        return true;
    }
    // The most specific hint wins: a drag, then the hand over the battlefield, then the one over
    // the interface, and last a bare cut-out.
    if (shown.drag) {
        driver.Drag(shown.drag->from, shown.drag->to);
    } else if (shown.fieldHand) {
        // The lesson's name alone tells a move from a tap, so a placement lesson must keep
        // "Placement" in it. Without a cut-out over the field, any free square is accepted.
        if (lesson.find("Placement") != std::string::npos) {
            // The hand is on the hero to move: any free square that the cut-out shows will do.
            const std::optional<Vector2> free = FreeSquareOnScreen(shown.fieldFocus);
            if (!free) {
                throw std::runtime_error(
                    fmt::format("{} asks for a move, and its cut-out shows no free square; {}", lesson, Describe()));
            }
            driver.Drag(ChestOfTheUnitAt(*shown.fieldHand), *free);
        } else {
            driver.Tap(*shown.fieldHand);
        }
    } else if (shown.hand) {
        Press(*shown.hand, shown.focus);
    } else {
        // An explanation: read it, then touch the screen to go on.
        driver.Wait(readingTime);
        // The focus is set here: the check above lets only a hand, a drag or a focus through, and
        // the first two have been dealt with.
        driver.Tap(shown.focus->Center());
    }
    driver.Wait(0.5f);
    return true;
}

// Compares the lesson's name and the overlay's description, and only a difference restarts the
// clock. Positions in it are rounded to whole pixels, so a tiny drift is no change.
void Guide::CheckForADeadEnd(const std::string& lesson, const std::string& shown) {
    const std::string now = lesson + "\n" + shown;
    if (now != shownBefore) {
        shownBefore = now;
        shownSince = Now();
        return;
    }
    if (Now() - shownSince < patienceWithTheSame) return;
    throw Stall(fmt::format("{} has shown the same for a minute while it was answered; {}{}on screen:\n{}", lesson,
                            Describe(), DescribePages(), OnScreen::Dump()));
}

void Guide::Press(Vector2 hand, const std::optional<Rect>& focus) {
    // A hand that keeps moving keeps restarting its clock, so only one that rests off screen for
    // three seconds is an error.
    if (hand != lastHand) {
        lastHand = hand;
        handSince = Now();
    }
    if (!OnScreen::Bounds().Contains(OnScreen::FlipY(hand))) {
        // What it points at may be on its way, as a list scrolls.
        if (Now() - handSince < patienceWithNothing) return driver.Wait(0.25f);
        throw std::runtime_error(fmt::format("the hand points off screen, at {}; {}on screen:\n{}", Point(hand),
                                             Describe(), OnScreen::Dump()));
    }
    if (ReachesAControl(hand)) return driver.Tap(hand);
    if (focus && ReachesAControl(focus->Center())) return driver.Tap(focus->Center());
    // If this tap leads nowhere, CheckForADeadEnd ends the lesson's attempts after a minute.
    driver.Tap(hand);
}

// With seed 1234 the name is Rider234. If none of the buttons can be tapped, the next round looks
// at the screen again.
void Guide::TypeAName() {
    driver.Type(NameToGive(driver) + "\n");
    driver.Wait(0.5f);
    for (const std::string_view next : {"Continue", "OK", "Ok"}) {
        if (OnScreen::CanTap(next)) return driver.Tap(next);
    }
}

// The delay runs from 0.2 to 1.2 seconds and depends on the seed and on how many lessons were
// interrupted: seed 7 at the first one gives (7 + 1) % 5 = 3, so 0.95 seconds.
void Guide::Interrupt(const std::string& lesson) {
    // Noted before the kill, so that the lesson is not interrupted again when it resumes, and so
    // that the count used below includes it.
    interrupted.insert(lesson);
    // Somewhere within the lesson, not always at its first frame.
    driver.Wait(0.2f + static_cast<float>((driver.Options().seed + interrupted.size()) % 5) * 0.25f);
    driver.Kill();
    driver.WaitForGame();
    driver.Wait(0.5f);
    ThrowIfOverlayIsLeft(fmt::format("when the game was launched again during {}", lesson));
    // Makes Act treat the resumed lesson as new and restart its clocks.
    lessonSeen.clear();
}
