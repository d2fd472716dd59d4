/*
 * Runs the game frame by frame on a scripted platform and turns calls such as Tap, Drag and Type
 * into raw input events. Frames go through RunFrame, which advances the clock, steps the
 * application and throws if a severe error was logged. Inputs are first noted by Record, together
 * with the frames waited since the last one, so that LastInputs can give the recent play back as
 * script lines. Launch must come before anything that runs a frame, and Restart and Kill call it
 * again on the same platform, so the device outlives each run of the game.
 */
#include "driver/driver.h"

#include <chrono>

#include <GLES3/gl3.h>

#include "driver/on_screen.h"
#include "engine/math/random.h"
#include "engine/render/gles/gles_backend.h"
#include "engine/render/graphics.h"
#include "engine/scene/node.h"
#include "framework/scene_flow/splash_screen_fade.h"
#include "game/boot/consent.h"
#include "game/root/game_controller.h"
#include "tutorial/tutorial_controller.h"

using Action = RawPointerEvent::Action;

namespace {

constexpr size_t inputsRemembered = 40;
constexpr int framesOfAPress = 3;
constexpr double secondsPerHour = 3600;

int FramesIn(float seconds) {
    return Math::RoundToInt(seconds / Driver::frameLength);
}

std::string WaitLine(int frames) {
    return fmt::format("wait {:.3f}", frames * Driver::frameLength);
}

// Return, backspace and delete are written as escapes, so that typed text stays on one line of the
// script.
std::string TypeLine(std::string_view text) {
    std::string line = "type ";
    for (const char letter : text) {
        line += letter == '\n' ? "\\n" : letter == '\b' ? "\\b" : letter == '\x7f' ? "\\d" : std::string(1, letter);
    }
    return line;
}

} // namespace

Driver::Driver(DriverOptions chosen) : options(std::move(chosen)) {
    if (options.dataFolder.empty()) {
        platform.emplace();
    } else {
        // Taken before the platform opens the folder. A fresh install has no folder to share and
        // needs no lock.
        lock.emplace(options.dataFolder);
        platform.emplace(options.dataFolder);
    }
    platform->Screen().size = options.size;
    if (options.graphics) graphicsContext.emplace(DesktopWindow::Options{.size = options.size, .offscreen = true});
}

Driver::~Driver() = default;

void Driver::Launch() {
    // The old application must be gone before the platform is relaunched and a new one is built on
    // it.
    app.reset();
    platform->Relaunch();
    app.emplace(*platform);
    // The launch number fills the upper 32 bits, so each launch draws different numbers, yet the
    // same ones when the whole play is repeated. With seed 1, the first launch gets 1 and the
    // second 4294967297.
    Random::Seed(options.seed + (static_cast<uint64_t>(launches++) << 32));
    if (graphicsContext) {
        app->Local<Graphics>().Attach(MakeGlesBackend(), options.drawsEveryFrame ? Graphics::ScreenDrawing::EveryFrame
                                                                                 : Graphics::ScreenDrawing::OnCapture);
    }
    // Consent and the hold on lessons have to be in place before `start` runs the game.
    if (!options.asksConsent) CheckForGDPR::SaveConsent();
    app->Local<TutorialHold>().holdSteps = !options.tutorial;
    if (options.start) options.start();
    RunFrame();
}

void Driver::WaitForGame() {
    WaitUntil([] { return GameController::Current() && !SplashScreenFade::HasInstance(); }, "the game to start");
}

void Driver::Quit() {
    if (app) app->Quit();
    app.reset();
    // Checked after the application is destroyed, so errors logged while it saves and shuts down
    // count too.
    ThrowOnError();
}

void Driver::Restart() {
    Record("restart");
    Quit();
    Launch();
}

void Driver::Kill() {
    Record("kill");
    // The application is destroyed inside the platform's Kill and without App::Quit, unlike in the
    // orderly Quit above.
    platform->Kill([this] { app.reset(); });
    Launch();
}

void Driver::Background(float hoursAway) {
    Record(hoursAway > 0 ? fmt::format("background +{}", hoursAway) : "background");
    platform->Input().Push(LifecycleEvent::FocusLost);
    platform->Input().Push(LifecycleEvent::Paused);
    RunFrame();
    // The clock jumps between the two frames, when the game has handled the pause but not yet the
    // return, so it finds the hours gone on resuming.
    platform->Clock().Advance(hoursAway * secondsPerHour);
    platform->Input().Push(LifecycleEvent::Resumed);
    platform->Input().Push(LifecycleEvent::FocusGained);
    RunFrame();
}

void Driver::AdvanceClock(float hours) {
    Record(fmt::format("clock +{}", hours));
    platform->Clock().Advance(hours * secondsPerHour);
    RunFrame();
}

void Driver::SetOnline(bool online) {
    Record(online ? "online" : "offline");
    platform->Network().reachability =
        online ? NetworkReachability::ViaLocalAreaNetwork : NetworkReachability::NotReachable;
}

void Driver::Step(int count) {
    for (int i = 0; i < count; ++i) {
        // Counts only frames of waiting. The frames that an input takes call RunFrame directly, so
        // they are not written down as a wait when the script is replayed.
        ++framesWaited;
        RunFrame();
    }
}

void Driver::Wait(float seconds) {
    Step(FramesIn(seconds));
}

void Driver::WaitUntil(const std::function<bool()>& condition, std::string_view what, float patience) {
    // The condition is tested before each step and once more after the last, so one that already
    // holds costs no frame. A patience of 30 s allows 1800 steps.
    for (int left = FramesIn(patience); !condition(); --left) {
        if (left <= 0) throw Stall(fmt::format("waited {} s for {}", patience, what));
        Step();
    }
}

void Driver::Tap(std::string_view name) {
    const TapTarget target = OnScreen::Aim(name);
    if (!target.position) throw std::runtime_error(fmt::format("cannot tap \"{}\": {}", name, target.obstacle));
    TapAt(*target.position, name);
}

void Driver::Tap(Node& node) {
    const TapTarget target = OnScreen::Aim(node);
    if (!target.position) throw std::runtime_error(fmt::format("cannot tap {}: {}", node.Path(), target.obstacle));
    TapAt(*target.position, node.Path());
}

void Driver::TapWhenReady(std::string_view name, float patience) {
    try {
        WaitUntil([&] { return OnScreen::CanTap(name); }, fmt::format("\"{}\"", name), patience);
    } catch (const Stall& stall) {
        // Adds what stands in the way of the tap at the moment patience ran out, which the plain
        // wait cannot tell.
        throw Stall(fmt::format("{}: {}", stall.what(), OnScreen::Aim(name).obstacle));
    }
    Tap(name);
}

void Driver::Tap(Vector2 position) {
    TapAt(position, "");
}

void Driver::Drag(Vector2 from, Vector2 to, float seconds) {
    Record(fmt::format("drag {} {} {} {}", from.x, from.y, to.x, to.y));
    Point(Action::Down, from);
    // At least one step, even for a drag of no length in time. The default 0.3 s gives 18: one
    // frame down, 17 of moving, three at rest on the end point and one for the release, 22 in all.
    const int steps = std::max(FramesIn(seconds), 1);
    for (int step = 1; step < steps; ++step) Point(Action::Move, glm::mix(from, to, static_cast<float>(step) / steps));
    for (int i = 0; i < framesOfAPress; ++i) Point(Action::Move, to);
    Point(Action::Up, to);
}

void Driver::Type(std::string_view text) {
    Record(TypeLine(text));
    if (!platform->Input().textInput) throw std::runtime_error("cannot type: no text field is being edited");
    while (!text.empty()) {
        // Plain stretches go in as one text event and each special character as a key press:
        // "ab\nc" becomes "ab", Return, "c". When no special character is left, find_first_of
        // gives npos, which the minimum cuts to the rest of the text.
        const size_t length = std::min(text.find_first_of("\n\b\x7f"), text.size());
        if (length > 0) {
            platform->Input().Push(RawTextEvent{std::string(text.substr(0, length))});
            RunFrame();
        } else {
            Press(text.front() == '\n' ? Key::Return : text.front() == '\b' ? Key::Backspace : Key::Delete);
        }
        // A special character leaves length at 0, so at least one is removed or the loop would
        // never end.
        text.remove_prefix(std::max<size_t>(length, 1));
    }
}

void Driver::Shot(const std::filesystem::path& file) {
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    App().Local<Graphics>().Capture().WritePng(file);
    ThrowOnError();
}

std::string Driver::LastInputs() const {
    std::string text;
    for (const std::string& line : lastInputs) text += line + '\n';
    if (framesWaited > 0) text += WaitLine(framesWaited) + '\n';
    return text;
}

void Driver::Hear(const LogEntry& entry) {
    if (options.printLog) Log::Print(entry);
    const auto allows = [&](const std::string& text) { return entry.message.find(text) != std::string::npos; };
    // Only the first error is kept, as later ones often follow from it. It is stored here and
    // thrown by ThrowOnError, so the exception does not pass through the game code that was
    // logging.
    if (entry.IsSevere() && !firstError && std::ranges::none_of(allowedErrors, allows)) firstError = entry.message;
}

void Driver::ThrowOnError() {
    // The exchange clears the error as it is thrown, so a caller that catches it can go on, for
    // instance to take a picture, without meeting it again.
    if (const auto error = std::exchange(firstError, {})) throw std::runtime_error("the game logged: " + *error);
}

void Driver::RunFrame() {
    if (!app) throw std::logic_error("the game has not been launched");
    ++frames;
    platform->Clock().Advance(frameLength);
    // Looked up before the step, so the frame in which the splash goes away still counts as
    // loading and is left out of the longest frame.
    const bool isPlaying = GameController::Current() && !SplashScreenFade::HasInstance();
    // The machine's clock, not the game's: the game's always moves by frameLength, however long
    // the work takes.
    const auto start = std::chrono::steady_clock::now();
    app->Step(frameLength);
    if (graphicsContext && options.drawsEveryFrame) FinishDrawing();
    if (isPlaying) {
        const double milliseconds =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        longestFrame = std::max(longestFrame, milliseconds);
        if (options.reportFramesOver > 0 && milliseconds > options.reportFramesOver) {
            ReportLongFrame(milliseconds, start);
        }
    }
    ThrowOnError();
}

// As the game's own loop does. The swap to a real screen waits until the frame is drawn; one to an offscreen window
// need not, and a software device would then go on gathering frames, to draw them all at once when something next makes
// it catch up, such as a change to a texture that they use: seconds of drawing in one frame.
void Driver::FinishDrawing() {
    if (!app->IsInBackground()) graphicsContext->Present();
    glFinish();
}

// To stderr: the frame, when it began on the monotonic clock (the one a profiler's samples can be matched to), and
// what the player last did.
void Driver::ReportLongFrame(double milliseconds, std::chrono::steady_clock::time_point start) const {
    const double began = std::chrono::duration<double>(start.time_since_epoch()).count();
    const std::string last = lastInputs.empty() ? "nothing" : lastInputs.back();
    fmt::print(stderr, "long frame {}: {:.1f} ms, from {:.6f} s, {} frames after: {}\n", frames.load(), milliseconds,
               began, framesWaited, last);
    const Graphics* graphics = app->FindLocal<Graphics>();
    // Without a backend nothing was drawn, so there are no figures to add.
    if (!graphics || !graphics->Backend()) return;
    const Graphics::Stats& drawn = graphics->LastStats();
    fmt::print(stderr, "  drawn: passes={} draw_calls={} triangles={} pixels_filled={:.0f} largest_target={}x{}\n",
               drawn.passes, drawn.drawCalls, drawn.triangles, drawn.pixelsFilled, drawn.largestTarget.x,
               drawn.largestTarget.y);
}

void Driver::Record(std::string line) {
    ++inputs;
    // The wait goes in ahead of the input it preceded, and the count starts again from zero.
    // Callers record before they act, so an input that fails is still the last line.
    if (framesWaited > 0) lastInputs.push_back(WaitLine(std::exchange(framesWaited, 0)));
    lastInputs.push_back(std::move(line));
    while (lastInputs.size() > inputsRemembered) lastInputs.pop_front();
}

void Driver::TapAt(Vector2 position, std::string_view remark) {
    // The remark follows a "#" and names what was aimed at; the position alone says where the tap
    // goes.
    Record(fmt::format("tap {} {}{}{}", position.x, position.y, remark.empty() ? "" : " # ", remark));
    Point(Action::Down, position);
    // The press takes one frame in Point, this loop adds two, and the release takes a fourth.
    for (int i = 1; i < framesOfAPress; ++i) RunFrame();
    Point(Action::Up, position);
}

void Driver::Point(Action action, Vector2 position) {
    if (App().HasQuit()) throw std::runtime_error("the game has quit");
    if (!OnScreen::Bounds().Contains(position)) {
        throw std::runtime_error(fmt::format("the point {} {} is off screen", position.x, position.y));
    }
    // Callers count pixels from the top, so the point is flipped to the screen's upward y before
    // it is converted to the window's coordinates, in which raw events arrive.
    const Vector2 point = Graphics::ScreenToWindow(OnScreen::FlipY(position));
    platform->Input().Push(RawPointerEvent{action, point.x, point.y});
    RunFrame();
}

void Driver::Press(Key key) {
    // Down and up get a frame each, so the game sees the key held before it is let go.
    for (const bool down : {true, false}) {
        platform->Input().Push(RawKeyEvent{key, down});
        RunFrame();
    }
}
