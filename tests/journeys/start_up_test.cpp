#include <gmock/gmock.h>

#include "app/game.h"
#include "driver/driver.h"
#include "driver/on_screen.h"
#include "game/boot/consent.h"
#include "game/root/game_controller.h"
#include "support/logged_errors.h"

namespace {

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
    driver.Tap(OnScreen::Aim("Links").position.value() + Vector2(100, 0));
    EXPECT_THAT(driver.Device().Links().opened, testing::ElementsAre(testing::EndsWith("/privacy")));
    EXPECT_FALSE(OnScreen::CanTap("Accept"));
    driver.Tap("Agree");
    driver.Wait(1);
    EXPECT_TRUE(OnScreen::CanTap("Accept"));
    driver.Tap("Agree");
    EXPECT_FALSE(OnScreen::CanTap("Accept"));
    EXPECT_THAT(driver.Device().RemoteConfig().requestedExpiries, testing::IsEmpty());
    EXPECT_THAT(driver.Device().eventLog.reports, testing::IsEmpty());

    driver.Kill();
    driver.Wait(2);
    driver.Tap("Agree");
    driver.Wait(1);
    driver.Tap("Accept");
    EXPECT_TRUE(driver.Device().Preferences().Flushed().contains(CheckForGDPR::SAVE_Gdpr));
    driver.WaitForGame();
    EXPECT_THAT(driver.Device().RemoteConfig().requestedExpiries, testing::SizeIs(1));

    driver.Quit();
    EXPECT_LT(SecondsToReachTheGame(driver), 1);
    EXPECT_FALSE(OnScreen::ShowsText("Loading"));
}

TEST(StartUp, AConsentThatCannotBeStoredStillLetsThePlayerIn) {
    Driver driver({.asksConsent = true});
    driver.Launch();
    driver.Wait(2);
    driver.Tap("Agree");
    driver.Wait(1);
    driver.AllowError("");
    driver.Device().FailPreferenceFlushes(true);
    driver.Tap("Accept");
    driver.WaitForGame();
    driver.Device().FailPreferenceFlushes(false);
    EXPECT_THAT(TakeLoggedErrors(), testing::Not(testing::IsEmpty()));
}

TEST(StartUp, GoesOnWhateverBecomesOfTheRemoteConfiguration) {
    using Spoil = void (*)(ScriptedRemoteConfig&);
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
    EXPECT_THAT(TakeLoggedErrors(), testing::SizeIs(1));
}

class BrokenService : public ITallowService {
    void Initialize() override { throw std::runtime_error("broken"); }
    void Disable() override {}
    bool IsInitialized() const override { return false; }
};

TEST(StartUp, StopsAtAMessageWhenTheCoreFails) {
    Driver driver({.start = [] {
        Game& core = App().Local<Game>();
        core.InjectServices.AddListener([&core] { core.AddService(std::make_shared<BrokenService>()); });
        StartGame();
    }});
    driver.AllowError("broken");
    driver.Launch();
    driver.Wait(5);
    EXPECT_FALSE(GameController::Current());
    EXPECT_TRUE(OnScreen::ShowsText("Oh No!"));
    EXPECT_THAT(TakeLoggedErrors(), testing::SizeIs(1));
}

} // namespace
