/*
 * Starts the whole game under a scripted driver and device and checks what the player meets
 * between launch and the running game: the consent screen, its links, a remote configuration that
 * fails, and a core that cannot start. The tests set up the device's answers, tap what is on the
 * screen, then read both the screen and what the device recorded. What a test breaks has to be set
 * before the step that meets it, and an error it provokes has to be announced with AllowError
 * before it is logged. A driver keeps its device through a kill or a quit, which is how a stored
 * consent is seen at the next launch.
 */
#include <gmock/gmock.h>

#include "app/game.h"
#include "driver/driver.h"
#include "driver/on_screen.h"
#include "engine/core/application.h"
#include "engine/scene/scene_graph.h"
#include "engine/text/text.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_query.h"
#include "game/boot/consent.h"
#include "game/root/game_controller.h"
#include "support/logged_errors.h"
#include "ui/kit/theme.h"

namespace {

// Measures game time, not wall time: the frames that passed until the game was ready, times the
// fixed length of a frame, so a slow machine gives the same figure. It taps nothing, so a consent
// screen on the way would hold it up.
float SecondsToReachTheGame(Driver& driver) {
    const int before = driver.Frames();
    driver.Launch();
    driver.WaitForGame();
    return static_cast<float>(driver.Frames() - before) * Driver::frameLength;
}

TEST(StartUp, ConsentIsAskedOnceAndOnlyATickedBoxAllowsIt) {
    Driver driver({.asksConsent = true});
    driver.Launch();
    driver.Wait(10);
    // Both links sit in one text node, so a tap is aimed off its centre: 100 to the right meets
    // the privacy page, 100 to the left the terms.
    driver.Tap(OnScreen::Aim("Links").position.value() + Vector2(100, 0));
    EXPECT_THAT(driver.Device().Links().opened, testing::ElementsAre(testing::EndsWith("/privacy")));
    EXPECT_FALSE(OnScreen::CanTap("Accept"));
    driver.Tap("Agree");
    driver.Wait(1);
    EXPECT_TRUE(OnScreen::CanTap("Accept"));
    // The same control toggles: this second tap clears the box, and Accept has to go dead again.
    driver.Tap("Agree");
    EXPECT_FALSE(OnScreen::CanTap("Accept"));
    // Showing the screen and ticking the box are not consent, so up to here neither a
    // configuration fetch nor an event report may have reached the device.
    EXPECT_THAT(driver.Device().RemoteConfig().requestedExpiries, testing::IsEmpty());
    EXPECT_THAT(driver.Device().eventLog.reports, testing::IsEmpty());

    // The game ends with Accept never tapped, so the next start has to ask again, with the box
    // clear: one tap on it is enough to make Accept work.
    driver.Kill();
    driver.Wait(2);
    driver.Tap("Agree");
    driver.Wait(1);
    driver.Tap("Accept");
    // Flushed preferences are checked, not just set ones, since only what was written out is there
    // for the next launch.
    EXPECT_TRUE(driver.Device().Preferences().Flushed().contains(CheckForGDPR::SAVE_Gdpr));
    driver.WaitForGame();
    EXPECT_THAT(driver.Device().RemoteConfig().requestedExpiries, testing::SizeIs(1));

    driver.Quit();
    EXPECT_LT(SecondsToReachTheGame(driver), 1);
    EXPECT_FALSE(OnScreen::ShowsText("Loading"));
}

// Whether the desktop has no opener at all or its opener finds no browser, the page's address stays on the screen, in
// the window, with the window whole and a margin under it from the narrowest shape to the widest, and the links stay
// where the player tapped.
TEST(StartUp, ALinkThatNoBrowserCanShowLeavesItsAddressOnTheConsentScreen) {
    for (const auto outcome : {ScriptedLinks::Outcome::NoOpener, ScriptedLinks::Outcome::NoBrowser}) {
        // With two outcomes and three sizes this makes six runs, each with a driver of its own
        // because the size is given when the driver is built.
        for (const PixelSize size : {PixelSize{540, 1260}, PixelSize{540, 1170}, PixelSize{768, 1024}}) {
            SCOPED_TRACE(testing::Message() << size.width << "x" << size.height);
            Driver driver({.size = size, .asksConsent = true});
            driver.Device().Links().outcome = outcome;
            driver.Launch();
            driver.Wait(2);
            EXPECT_FALSE(OnScreen::ShowsText("skirmvale.example"));
            // Taken before the tap, to be compared with the place of the links once the note is
            // shown.
            const Rect linksBefore = UiQuery::ScreenRect(*App().Graph().Root().FindDescendant("Links"));
            driver.Tap(OnScreen::Aim("Links").position.value() - Vector2(100, 0));
            driver.Wait(0.5f);
            EXPECT_THAT(driver.Device().Links().opened, testing::ElementsAre(testing::EndsWith("/terms")));
            EXPECT_TRUE(OnScreen::ShowsText("https://skirmvale.example/terms"));

            Node* screen = App().Graph().Root().FindDescendant("GDPRScreen");
            ASSERT_TRUE(screen);
            const Rect window = UiQuery::ScreenRect(*screen->FindDescendant("Window"));
            const Rect note = UiQuery::ScreenRect(*screen->FindDescendant("Unopened"));
            const Rect links = UiQuery::ScreenRect(*screen->FindDescendant("Links"));
            // A rectangle lies wholly inside another exactly when their intersection is the
            // rectangle itself. The same test is used for the window within the screen.
            EXPECT_EQ(window.Intersection(note), note);
            EXPECT_EQ(OnScreen::Bounds().Intersection(window), window);
            EXPECT_TRUE(note.Intersection(links).IsEmpty());
            EXPECT_EQ(links, linksBefore) << "the links moved as the note came";
            Node& windowNode = *screen->FindDescendant("Window");
            // Screen pixels for each unit of the layout, as the margin is given in layout units. A
            // window 800 units high that covers 400 pixels gives 0.5, so a margin of 20 units
            // would need 10 pixels.
            const float unit = window.Size().y / RectOf(windowNode).Size().y;
            EXPECT_GE(window.min.y - OnScreen::Bounds().min.y, Theme::margin * unit) << "no margin under the window";
            EXPECT_TRUE(OnScreen::CanTap("Agree"));
        }
    }

    // A link that a browser shows leaves the screen as it was.
    Driver driver({.asksConsent = true});
    driver.Launch();
    driver.Wait(2);
    driver.Tap(OnScreen::Aim("Links").position.value() - Vector2(100, 0));
    driver.Wait(0.5f);
    EXPECT_THAT(driver.Device().Links().opened, testing::ElementsAre(testing::EndsWith("/terms")));
    EXPECT_FALSE(OnScreen::ShowsText("skirmvale.example"));
    // The node exists while it is hidden, so finding it proves nothing; what counts is whether it
    // is active.
    EXPECT_FALSE(App().Graph().Root().FindDescendant("Unopened")->IsActiveInHierarchy());

    // A later link that a browser shows takes the address of the one that it could not show away.
    driver.Device().Links().outcome = ScriptedLinks::Outcome::NoBrowser;
    driver.Tap(OnScreen::Aim("Links").position.value() - Vector2(100, 0));
    driver.Wait(0.5f);
    ASSERT_TRUE(OnScreen::ShowsText("https://skirmvale.example/terms"));
    driver.Device().Links().outcome = ScriptedLinks::Outcome::Shown;
    driver.Tap(OnScreen::Aim("Links").position.value() + Vector2(100, 0));
    driver.Wait(0.5f);
    EXPECT_THAT(
        driver.Device().Links().opened,
        testing::ElementsAre(testing::EndsWith("/terms"), testing::EndsWith("/terms"), testing::EndsWith("/privacy")));
    EXPECT_FALSE(OnScreen::ShowsText("skirmvale.example"));
    EXPECT_FALSE(App().Graph().Root().FindDescendant("Unopened")->IsActiveInHierarchy());

    // A browser that is still being looked for when the next link is tapped, and shows that one: the first link's
    // failure, answered later, leaves the screen as it is.
    TextLinks& links = App().Graph().Root().FindDescendant("Links")->Require<TextLinks>();
    driver.Device().Links().outcome = ScriptedLinks::Outcome::NoBrowser;
    // Both clicks are raised on the text itself with no frame between them, so the first is still
    // unanswered when the second comes.
    links.onLinkClicked.Invoke("https://skirmvale.example/terms");
    driver.Device().Links().outcome = ScriptedLinks::Outcome::Shown;
    links.onLinkClicked.Invoke("https://skirmvale.example/privacy");
    driver.Wait(0.5f);
    // The device's list grows over the whole run: three openings from the taps above, then the two
    // raised here.
    EXPECT_THAT(
        driver.Device().Links().opened,
        testing::ElementsAre(testing::EndsWith("/terms"), testing::EndsWith("/terms"), testing::EndsWith("/privacy"),
                             testing::EndsWith("/terms"), testing::EndsWith("/privacy")));
    EXPECT_FALSE(OnScreen::ShowsText("skirmvale.example"));
    EXPECT_FALSE(App().Graph().Root().FindDescendant("Unopened")->IsActiveInHierarchy());
}

TEST(StartUp, AConsentThatCannotBeStoredStillLetsThePlayerIn) {
    Driver driver({.asksConsent = true});
    driver.Launch();
    driver.Wait(2);
    driver.Tap("Agree");
    driver.Wait(1);
    driver.AllowError("");
    // Storage fails only from here, so the launch and the consent screen had a working one, and
    // the failure meets the tap on Accept.
    driver.Device().FailPreferenceFlushes(true);
    driver.Tap("Accept");
    driver.WaitForGame();
    driver.Device().FailPreferenceFlushes(false);
    // The player gets in, but the failure must still leave a trace in the log.
    EXPECT_THAT(TakeLoggedErrors(), testing::Not(testing::IsEmpty()));
}

TEST(StartUp, GoesOnWhateverBecomesOfTheRemoteConfiguration) {
    using Spoil = void (*)(ScriptedRemoteConfig&);
    // Each case pairs a way to spoil the service with the seconds of game time that the start must
    // stay under. A fetch that comes back as failed may hardly delay it, while held fetches and
    // missing dependencies are given longer.
    const std::pair<Spoil, float> cases[] = {
        {[](ScriptedRemoteConfig& service) { service.outcome = {LastFetchStatus::Failure}; }, 1},
        {[](ScriptedRemoteConfig& service) { service.holdsFetches = true; }, 6},
        {[](ScriptedRemoteConfig& service) { service.dependencies.reset(); }, 4},
        {[](ScriptedRemoteConfig& service) { service.dependencies = DependencyStatus::UnavailableOther; }, 4},
    };
    for (const auto& [spoil, patience] : cases) {
        Driver driver;
        driver.AllowError("dependency problem");
        spoil(driver.Device().RemoteConfig());
        EXPECT_LT(SecondsToReachTheGame(driver), patience);
    }
    // Counted once for all four starts together: one error in total, so the other cases have to go
    // on without logging any.
    EXPECT_THAT(TakeLoggedErrors(), testing::SizeIs(1));
}

class BrokenService : public ITallowService {
    void Initialize() override { throw std::runtime_error("broken"); }
    void Disable() override {}
    bool IsInitialized() const override { return false; }
};

TEST(StartUp, StopsAtAMessageWhenTheCoreFails) {
    // The listener is added before StartGame, so that it is in place when the core asks for
    // services to be injected.
    Driver driver({.start = [] {
        Game& core = App().Local<Game>();
        core.InjectServices.AddListener([&core] { core.AddService(std::make_shared<BrokenService>()); });
        StartGame();
    }});
    driver.AllowError("broken");
    driver.Launch();
    driver.Wait(5);
    // The failed service keeps the game controller from coming up at all, so the test waits a
    // fixed time; WaitForGame would have nothing to wait for.
    EXPECT_FALSE(GameController::Current());
    EXPECT_TRUE(OnScreen::ShowsText("Oh No!"));
    EXPECT_THAT(TakeLoggedErrors(), testing::SizeIs(1));
}

} // namespace
