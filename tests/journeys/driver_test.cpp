/*
 * Tests the driver on a small page built here instead of the game, then the watchdog and the
 * playtest program. The page's counting buttons keep their taps in the device's preferences, so a
 * test can read the effect of a script even after a restart or a kill. Most driver tests pass
 * script text to Play, which runs it on the fixture's launched driver; tests that need other
 * options or several runs build their own driver.
 */
#include "driver/driver.h"

#include <future>
#include <sstream>

#include <GLES3/gl3.h>
#include <gmock/gmock.h>

#include "driver/on_screen.h"
#include "driver/script.h"
#include "driver/watchdog.h"
#include "engine/math/random.h"
#include "engine/render/bitmap.h"
#include "engine/text/input_field.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "platform/files.h"
#include "support/child_process.h"
#include "support/logged_errors.h"

using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

// Counts taps in the preferences, which the application flushes when it pauses or quits.
Button& AddCounter(Node& parent, const std::string& name, const Place& place) {
    // The listener outlives this call, so it holds its own copy of the name, which is also the key
    // of the count.
    Button& button = AddRect<Button>(parent, name, place);
    button.onClick.AddListener(&button, [name] {
        PreferenceStore& preferences = App().GetPlatform().Preferences();
        preferences.SetInt(name, preferences.GetInt(name) + 1);
    });
    return button;
}

// Lets an orderly restart keep the counts, since the page is destroyed on the way; a kill must not
// get this chance.
class SavesWhenDestroyed : public Component {
    void OnDestroyed() override { App().GetPlatform().Preferences().Flush(); }
};

// A box on the 1080x1920 canvas, from its top left corner.
Place Box(float x, float y, float width = 200, float height = 100) {
    // Canvas y goes up, so a distance down from the top is negated: Box(100, 200) lies at (100,
    // -200) from the corner.
    return Place::At(Anchor::topLeft, {x, -y}, {width, height});
}

// The screen is half the canvas in each direction, so Play, at 100, 200 and 200x100 here, is at
// 50, 100 and 100x50 for taps and dumps.
void BuildPage(Node& page) {
    page.Add<Canvas>();
    page.Add<SavesWhenDestroyed>();
    AddText(AddCounter(page, "Play", Box(100, 200)).GetNode(), "Label", Place::Fill(), "<color=#FF0000>Go</color> on",
            {});
    AddCounter(page, "Hidden", Box(100, 400)).GetNode().SetActive(false);
    AddCounter(page, "Locked", Box(100, 600)).SetInteractable(false);
    AddCounter(page, "Beyond", Box(1200, 600));
    AddCounter(page, "Buried", Box(100, 800));
    // Added after Buried and therefore above it. It spans 0 to 400 across and 750 to 950 down,
    // which takes in the whole button.
    AddRect<Image>(page, "Lid", Box(0, 750, 400, 200)).SetColor({1, 0, 0});
    AddRect<InputField>(page, "Name", Box(100, 1000, 600)).Build({}, {});

    Button& broken = AddRect<Button>(page, "Broken", Box(100, 1200));
    broken.onClick.AddListener(&broken, [] { throw std::runtime_error("out of order"); });
}

DriverOptions TestPage(bool graphics = false) {
    return {.size = {540, 960}, .graphics = graphics, .start = [] { Instantiate(BuildPage).SetName("Page"); }};
}

class DriverTest : public testing::Test {
protected:
    DriverTest() { driver.Launch(); }

    // Exceptions from the script pass through to the caller, which the tests of refusals rely on.
    std::string Play(const std::string& script) {
        std::ostringstream out;
        Script(script).Run(driver, out);
        return out.str();
    }

    int Taps(std::string_view name) { return driver.Device().Preferences().GetInt(name); }

    Driver driver{TestPage()};
};

} // namespace

TEST_F(DriverTest, TapsByNamePathTextAndPosition) {
    // Four of the five taps count. Play covers 50 to 150 across and 100 to 150 down, so 100 125
    // hits it; 100 835 is the same point mirrored (960 - 125) and would hit only if y were
    // measured from the bottom.
    Play("tap Play\n tap Page/Play # a remark\n\ntap Go on\ntap 100 125\ntap 100 835");
    EXPECT_EQ(Taps("Play"), 4);
}

TEST_F(DriverTest, RefusesWhatAPlayerCouldNotDo) {
    const std::pair<std::string, std::string> cases[] = {
        {"tap lay", "nothing has that name"},
        {"tap Hidden", "hidden"},
        {"tap Locked", "disabled"},
        {"tap Beyond", "off screen"},
        {"tap Buried", "covered by Page/Lid"},
        {"tap Lid", "takes no taps"},
        {"tap 540 10", "off screen"},
        {"wait 0\ntype a", "line 2: cannot type"},
    };
    // "lay" is only part of a name and must not match; x = 540 is the first column past the right
    // edge.
    for (const auto& [script, reason] : cases) {
        EXPECT_THAT([&] { Play(script); }, ThrowsMessage<std::runtime_error>(HasSubstr(reason))) << script;
    }
    EXPECT_THROW(driver.TapWhenReady("Buried", 1), Stall);
    EXPECT_EQ(Taps("Buried"), 0);
}

TEST_F(DriverTest, AMistakeAnywhereInAScriptIsFoundBeforeItRuns) {
    for (const std::string line : {"jump", "tap", "wait", "wait -1", "wait 1s", "drag 1 2 3", "clock 3", "kill now"}) {
        // The good tap comes first, so a count of 0 afterwards proves that the whole script was
        // read before any of it ran.
        EXPECT_THAT([&] { Play("tap Play\n" + line); }, ThrowsMessage<std::invalid_argument>(HasSubstr("line 2")));
    }
    EXPECT_EQ(Taps("Play"), 0);
}

TEST_F(DriverTest, TypesAndDumpsWhatIsVisible) {
    // After "type", the # is text and not a remark. The script's \b removes the x, and its \n ends
    // the typing, so no field is left taking input.
    const std::string dump = Play("tap Name\ntype Zoë #1x\\b\\n\ndump");
    EXPECT_THAT(dump, HasSubstr("control   50  100  100x50   Page/Play\n"));
    EXPECT_THAT(dump, HasSubstr("Page/Locked (disabled)"));
    EXPECT_THAT(dump, HasSubstr("Page/Buried (covered)"));
    EXPECT_THAT(dump, HasSubstr("Page/Play/Label \"Go on\""));
    EXPECT_THAT(dump, testing::Not(testing::ContainsRegex("Hidden|Beyond")));
    EXPECT_TRUE(OnScreen::ShowsText("Zoë #1"));
    EXPECT_FALSE(OnScreen::ShowsText("#1x"));
    EXPECT_FALSE(driver.Device().Input().textInput);
}

TEST_F(DriverTest, OnlyAKillLosesWhatWasNotFlushed) {
    // The restart flushes a count of 1 and the background a count of 2; the third tap is still
    // unflushed when the kill comes.
    Play("tap Play\nrestart\ntap Play\nbackground\ntap Play\nkill");
    EXPECT_EQ(Taps("Play"), 2);
}

TEST_F(DriverTest, AnErrorEntryFailsTheRunUnlessAllowed) {
    EXPECT_THAT([&] { driver.Tap("Broken"); }, ThrowsMessage<std::runtime_error>(HasSubstr("out of order")));
    driver.AllowError("out of order");
    driver.Tap("Broken");
    // Allowing the error only keeps the second tap from failing; both taps are still logged.
    EXPECT_EQ(TakeLoggedErrors().size(), 2);
}

TEST(Driver, TheSeedAndTheLastInputsRepeatARun) {
    // Each call has a driver of its own with the same options. The outcome is gathered while that
    // driver lives and combines the next random value, the clock, the screen and the tap count.
    const auto play = [](const std::string& script) {
        Driver driver(TestPage());
        driver.Launch();
        std::ostringstream out;
        Script(script).Run(driver, out);
        const auto outcome = std::tuple(Random::Value(), driver.Device().Clock().utc, OnScreen::Dump(),
                                        driver.Device().Preferences().GetInt("Play"));
        return std::pair(driver.LastInputs(), outcome);
    };
    const auto [inputs, outcome] =
        play("wait 0.25\ntap Play\nrestart\nclock +1.5\ndrag 1 2 30 40\nbackground +2\ntap Name\ntype a\\n\nwait 1");
    // The recorded inputs are themselves a script, and running them must end in the same outcome.
    EXPECT_EQ(play(inputs).second, outcome) << inputs;
}

TEST(Driver, AShotShowsTheScreenTheRightWayUp) {
    const TemporaryFolder folder;
    Driver driver(TestPage(/*graphics=*/true));
    driver.Launch();
    driver.Restart();
    driver.Shot(folder.Path() / "shot.png");

    const Bitmap picture = Bitmap::Read(folder.Path() / "shot.png");
    EXPECT_EQ(picture.size, Vector2Int(540, 960));
    // This point is 20, 760 on the canvas, inside the red Lid. The one below is its mirror image
    // (960 - 380 = 580), where the page is empty, so a picture upside down would swap the colours.
    EXPECT_EQ(picture.ColorAt(10, 380), Color(1, 0, 0));
    EXPECT_EQ(picture.ColorAt(10, 580), Color::Black());
}

// Marks the end of what each frame sent to the graphics device.
class FenceAfterDrawing : public System {
public:
    void Run(FramePhase phase) override {
        if (phase != FramePhase::Render) return;
        // One fence exists at a time: the last frame's is deleted before the new one is set.
        if (fence) glDeleteSync(fence);
        fence = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    }

    GLsync fence = nullptr;
};

// A software device may otherwise gather frames and draw them all in some later one.
TEST(Driver, DrawingEveryFrameDrawsEachFrameWithinIt) {
    DriverOptions options = TestPage(/*graphics=*/true);
    options.drawsEveryFrame = true;
    Driver driver(options);
    driver.Launch();
    FenceAfterDrawing& fences = App().Local<FenceAfterDrawing>(); // after the drawing, which began at the launch
    for (int frame = 0; frame < 5; ++frame) {
        driver.Step();
        // A timeout of 0 only asks and does not wait, so an expired timeout means that the frame's
        // commands are not finished yet.
        EXPECT_NE(glClientWaitSync(fences.fence, 0, 0), GL_TIMEOUT_EXPIRED) << "frame " << frame << " is still queued";
    }
    // Deleted while the driver still holds the graphics device, and nulled so that a later frame
    // would not delete it again.
    glDeleteSync(std::exchange(fences.fence, nullptr));
}

TEST(Watchdog, GivesTheAlarmOnlyOnceTheCountStandsStill) {
    static constexpr int lastRise = 3 * Watchdog::looksBeforeAlarm;
    int looks = 0;
    std::promise<int> alarm;
    std::future<int> looksAtAlarm = alarm.get_future();
    // The count rises by one per look up to lastRise and then stands still. The promise takes one
    // value only, so a second alarm would throw.
    const Watchdog watchdog([&] { return std::min(looks++, lastRise); }, [&] { alarm.set_value(looks); },
                            std::chrono::microseconds(1));
    // If looksBeforeAlarm were 10, look 31 would be the first to see 30, and ten unchanged looks
    // would end at 41, above 40.
    EXPECT_GT(looksAtAlarm.get(), lastRise + Watchdog::looksBeforeAlarm);
}

TEST(PlaytestProgram, AFailureGivesTheWayToRepeatItTheFiguresAndAStatus) {
    const TemporaryFolder folder;
    Files::Replace(folder.Path() / "script", "offline\ntap NoSuchButton\n");
    ChildProcess playtest({BuiltProgram("playtest"), "script", folder.Path() / "script", "--seed", "7"});
    EXPECT_EQ(playtest.Wait(), 1);
    EXPECT_THAT(playtest.Output(), testing::MatchesRegex(".*line 2.*--seed 7 .*\noffline\n.*errors=1 stalls=0\n"));
}
