// Follows the first-time lessons as a player does: taps where the hand points, drags the hero that it points at to a
// free square, types a name when a field asks for one, and touches the screen once an explanation has been read.
// While no lesson runs it checks that nothing of the lessons' overlay is left on screen.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "driver/driver.h"

class TutorialController;

class Guide {
public:
    explicit Guide(Driver& driver) : driver(driver) {}

    // With it on, the game is killed and launched again once within each lesson, which must then go on as before.
    void InterruptEachLesson(bool on) { interrupting = on; }

    // Answers whether a lesson has been learnt since the last look. Throws when the overlay stays up with no lesson
    // running.
    bool Look();
    // One action for the running lesson. False when none runs, or when it has shown nothing for a while, so that the
    // player goes on as usual.
    bool Act();

    // The saved states that are completed, in the order of the record.
    std::vector<std::string> Learnt() const;
    // Every lesson by the name of its saved state, the name that Learnt gives, in the order of the record.
    static std::vector<std::string> LessonNames();
    // The name that Learnt gives for a step of the game, by the step's own name.
    static std::string SavedName(std::string_view step);
    // A lesson's saved name, given that or its step's name; throws, listing the names, for one that no lesson has.
    static std::string LessonNamed(std::string_view name);
    // Every lesson that the game has is done.
    bool AllLearnt() const;
    int Interruptions() const { return static_cast<int>(interrupted.size()); }
    // The lessons that the game has and that ended before they could be interrupted.
    std::vector<std::string> Uninterrupted() const;

    // The running lesson, what the overlay shows and the saved states that are not completed, for a report.
    std::string Describe() const;

private:
    float Now() const;
    void Interrupt(const std::string& lesson);
    // Over the interface: the hand's point when a control takes a tap there, else the middle of the cut-out when one
    // does there, else the hand's point all the same.
    void Press(Vector2 hand, const std::optional<Rect>& focus);
    void TypeAName();
    void ThrowIfOverlayIsLeft(std::string_view when);
    // The same lesson showing the same for a minute, however it is answered.
    void CheckForADeadEnd(const std::string& lesson, const std::string& shown);

    Driver& driver;
    bool interrupting = false;
    std::set<std::string> interrupted;
    std::size_t learnt = 0;

    std::string lessonSeen;
    float lessonSince = 0;
    float quietSince = 0;
    Vector2 lastHand{};
    float handSince = 0; // since it last moved
    std::string shownBefore;
    float shownSince = 0;
};
