// Runs the real application on a stepped clock, and touches it only as a player can. The same seed and the same calls
// give the same game. Positions are pixels from the top left corner, as in a picture of the screen.
//
// Whatever goes wrong is thrown: a target that cannot be tapped, a severe log entry that was not allowed, or a `Stall`.
#pragma once

#include <atomic>
#include <chrono>
#include <deque>
#include <functional>
#include <optional>
#include <stdexcept>

#include "app/start_game.h"
#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/math/vector.h"
#include "platform/desktop/data_folder_lock.h"
#include "platform/desktop/desktop_window.h"
#include "platform/scripted/scripted_platform.h"

class Node;

// The game did not get to where it should have.
struct Stall : std::runtime_error {
    using runtime_error::runtime_error;
};

struct DriverOptions {
    uint64_t seed = 1;
    PixelSize size{540, 1170};
    std::filesystem::path dataFolder;        // when empty, a fresh install that leaves nothing behind
    bool graphics = false;                   // needed for `Shot`; real GL, but no display
    bool drawsEveryFrame = false;            // with graphics, as the shipped game does; else only for `Shot`
    bool printLog = false;                   // every entry, to the standard error stream
    bool asksConsent = false;                // otherwise the player has already given it
    bool tutorial = false;                   // otherwise no lesson starts, and the lessons' gates stay as saved
    double reportFramesOver = 0;             // milliseconds; when above 0, each longer frame of play is printed
    std::function<void()> start = StartGame; // what each launch runs
};

class Driver {
public:
    static constexpr float frameLength = 1.0f / 60;
    static constexpr float defaultPatience = 30; // seconds

    // Nothing runs until `Launch`, so the device can be set up first.
    explicit Driver(DriverOptions options = {});
    ~Driver();

    void Launch();
    // Until the game has started and the splash has gone.
    void WaitForGame();
    // Closes the game in the orderly way, which saves it.
    void Quit();
    void Restart();
    // A restart with no quit hook: only what was flushed survives.
    void Kill();
    // To the background and back.
    void Background(float hoursAway = 0);
    void AdvanceClock(float hours);
    void SetOnline(bool online);

    void Step(int frames = 1);
    void Wait(float seconds);
    // `what` completes "waited for ...".
    void WaitUntil(const std::function<bool()>& condition, std::string_view what, float patience = defaultPatience);

    // A name is a node's, or the end of its path such as "Shop/Close", or a text that is on show. The tap goes through
    // the hit test, and throws when the target is missing, hidden, disabled, covered or off screen.
    void Tap(std::string_view name);
    void Tap(Node& target);
    void TapWhenReady(std::string_view name, float patience = defaultPatience);
    void Tap(Vector2 position);
    void Drag(Vector2 from, Vector2 to, float seconds = 0.3f);
    // Into the field being edited. "\n" is the return key, "\b" is backspace and "\x7f" the delete key.
    void Type(std::string_view text);

    void Shot(const std::filesystem::path& file);

    // Severe log entries that contain this text no longer count as failures.
    void AllowError(std::string text) { allowedErrors.push_back(std::move(text)); }

    ScriptedPlatform& Device() { return *platform; }
    const DriverOptions& Options() const { return options; }
    int Frames() const { return frames; }
    // The longest frame while the game could be played, launches left out: milliseconds of the machine's time.
    double LongestFrame() const { return longestFrame; }
    int Inputs() const { return inputs; }
    // As lines of a script, oldest first.
    std::string LastInputs() const;

private:
    void Hear(const LogEntry& entry);
    void ThrowOnError();
    void RunFrame();
    void FinishDrawing();
    void ReportLongFrame(double milliseconds, std::chrono::steady_clock::time_point start) const;
    void Record(std::string line);
    void TapAt(Vector2 position, std::string_view remark);
    void Point(RawPointerEvent::Action action, Vector2 position);
    void Press(Key key);

    DriverOptions options;
    std::optional<std::string> firstError;
    std::vector<std::string> allowedErrors;
    LogListener listener{[this](const LogEntry& entry) { Hear(entry); }};

    std::optional<DataFolderLock> lock;
    std::optional<DesktopWindow> graphicsContext;
    std::optional<ScriptedPlatform> platform;
    std::optional<Application> app;

    std::deque<std::string> lastInputs;
    int launches = 0;
    std::atomic<int> frames = 0; // a watchdog may read it
    int framesWaited = 0;        // since the last input
    int inputs = 0;
    double longestFrame = 0;
};
