/*
 * Registers the "tutorial" command, which plays a new player's game through the lessons and prints
 * each one as it is first seen to be learnt. Run sets up the attempt and hands the Player a
 * callback that reports progress and also decides when to stop. That callback copies its findings
 * into variables outside the attempt, since the driver, player and guide are out of reach once it
 * ends, and the closing lines are printed from those copies.
 */
#include <CLI/CLI.hpp>

#include "driver/player.h"
#include "game/root/game_controller.h"
#include "playtest.h"
#include "tutorial/tutorial_controller.h"

namespace {

constexpr float longestTutorial = 3 * 60 * 60; // seconds of play in which a new player meets every lesson

class TutorialCommand : public Command {
public:
    void DescribeOptions(CLI::App& commandLine) override {
        commandLine.add_flag("--interrupt", interrupt,
                             "Kill the game once within each lesson, and launch it again, as a phone may");
        commandLine.add_option("--shot", shot, "Where to put a picture of the screen if it goes wrong")
            ->type_name("FILE.png");
        commandLine
            .add_option(
                "--until", until,
                "Stop, and leave the save, as soon as this lesson runs (and take the picture of --shot then); by the "
                "name that the steps are printed with, or the step's own")
            ->type_name("LESSON");
    }

    std::string Run(Playtest& playtest) override {
        // Turned once into the form that both SavedName and the list of learnt lessons are
        // compared with below, so the option may be given in either spelling.
        if (!until.empty()) until = Guide::LessonNamed(until);
        std::size_t learnt = 0;
        int interruptions = 0;
        std::vector<std::string> uninterrupted;
        DriverOptions options = playtest.options;
        // Without this, Driver::Launch holds the steps and no lesson starts.
        options.tutorial = true;
        options.graphics = !shot.empty();
        playtest.Attempt("tutorial", options, [&](Driver& driver) {
            StartAsANewPlayer(driver);
            Player player(driver);
            Guide& lessons = player.Lessons();
            lessons.InterruptEachLesson(interrupt);
            std::vector<std::string> printed;
            // Serves as the stop condition of PlayUntil, so it must return true to end the play.
            // Learnt gives the whole list at each call, and `printed` keeps a lesson from being
            // reported twice.
            const auto printNew = [&] {
                const std::vector<std::string> now = lessons.Learnt();
                for (const std::string& lesson : now) {
                    if (std::ranges::count(printed, lesson) > 0) continue;
                    printed.push_back(lesson);
                    // Minutes of game time, not of the machine's: 5400 frames at 1/60 s are 90 s,
                    // printed as 1.5.
                    fmt::print("step={} {} minute={:.1f}\n", printed.size(), lesson,
                               static_cast<float>(driver.Frames()) * Driver::frameLength / 60);
                }
                learnt = now.size();
                learntNames = now;
                interruptions = lessons.Interruptions();
                uninterrupted = lessons.Uninterrupted();
                if (!until.empty() &&
                    Guide::SavedName(GameController::Current()->tutorial->CurrentActiveTutrorial()) == until) {
                    // Set only when the lesson is seen running. The other way to stop, below,
                    // leaves it false, so no picture is taken and Run explains why.
                    reached = true;
                    return true;
                }
                // One that shows nothing may begin and end between two looks: the save is then just after it.
                if (!until.empty() && std::ranges::count(now, until) > 0) return true;
                return lessons.AllLearnt();
            };
            try {
                if (!player.PlayUntil(printNew, longestTutorial)) {
                    throw Stall("three hours of play did not get through the lessons; " + lessons.Describe());
                }
                if (reached && !shot.empty()) {
                    driver.Wait(1.5f); // the guidance fades in
                    driver.Shot(shot);
                }
            } catch (...) {
                // The picture shows the screen as it was at the failure, so it is taken here,
                // while the driver still exists; the error then goes on to the attempt.
                if (!shot.empty()) driver.Shot(shot);
                throw;
            }
        });
        if (interrupt) {
            fmt::print("interruptions={} too short to interrupt: {}\n", interruptions, fmt::join(uninterrupted, " "));
        }
        if (!until.empty() && !reached) {
            if (std::ranges::count(learntNames, until) > 0) {
                fmt::print("{} began and ended between two looks; the save is just after it\n", until);
            } else {
                fmt::print("{} never ran\n", until);
            }
        }
        return fmt::format("steps={} {}", learnt, playtest.Tally());
    }

private:
    bool interrupt = false;
    std::filesystem::path shot;
    std::string until;
    bool reached = false;
    std::vector<std::string> learntNames;
};

const Registered<CommandEntry> tutorialCommand(
    {"tutorial", "Follows the first-time lessons from a fresh install by taps and drags, and plays on between them",
     MakeCommand<TutorialCommand>});

} // namespace
