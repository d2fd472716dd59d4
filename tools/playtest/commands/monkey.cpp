// A careless player: taps, double taps and drags, mostly on what takes them, with the phone put away, the game killed,
// the clock moved, the network lost, and videos and purchases that fail or are cancelled. Every so often a player who
// knows the game must still get from wherever it is back to the menu and into a run; when they cannot, that is a stall.
#include <random>

#include <CLI/CLI.hpp>

#include "driver/lessons.h"
#include "driver/on_screen.h"
#include "driver/player.h"
#include "game/cards/card_collection_controller.h"
#include "game/cards/card_id.h"
#include "game/run/game_mode_controller.h"
#include "modes/campaign/campaign_game_mode.h"
#include "modes/campaign/campaign_world_data.h"
#include "playtest.h"
#include "ui/pages/ui_page_controller.h"
#include "ui/shell/ui_controller.h"

namespace {

// A check also follows the last input, so a share of 200 is checked after inputs 150 and 200.
constexpr int inputsBetweenChecks = 150;
constexpr float patienceToStartARun = 20 * 60; // seconds of play
constexpr double secondsPerDay = 24 * 3600;

// The values 0 to 2 also go into each start's random seed in `Run`, so reordering them changes
// which inputs a given seed produces.
enum class Start { FreshWithLessons, Fresh, Advanced };

struct StartEntry {
    Start start;
    std::string_view label;
    std::string_view folder; // within --data-dir
};

constexpr StartEntry starts[] = {
    {Start::FreshWithLessons, "fresh install with the lessons", "fresh-with-lessons"},
    {Start::Fresh, "fresh install", "fresh"},
    {Start::Advanced, "advanced save", "advanced"},
};

// Worlds and stages unlocked, every lesson done, and cards and currency owned, as after some weeks of play.
void Advance(Driver& driver, std::mt19937_64& random) {
    // `Current` is dereferenced on the next line, so a game must be there first.
    driver.WaitForGame();
    GameController& game = *GameController::Current();
    CompleteAllLessons(*game.tutorial);
    CampaignGameMode& campaign = *game.GameMode().campaignGameMode;
    const int world = std::uniform_int_distribution(1, 3)(random);
    campaign.SetUnlockedWorld(world);
    campaign.SetCurrentWorldIndex(world);
    // Both bounds are inclusive, hence the minus one; the range is valid only while the campaign
    // has at least one stage.
    campaign.SetUnlockedStage(std::uniform_int_distribution(0, campaign.CampaignData().StageCount() - 1)(random));
    using enum CardID;
    campaign.CardCollection().AddCards(
        {{R_Witch, 6}, {R_Lancer, 3}, {R_Executioner, 2}, {E_Orc, 2}, {C_MC_Big, 20000}, {R_HC_Small, 300}});
    driver.Restart();
    driver.WaitForGame();
}

// Every choice draws from the one random engine handed in, so an extra or missing draw anywhere
// shifts all the inputs after it.
class Monkey {
public:
    Monkey(Driver& driver, std::mt19937_64& random) : driver(driver), random(random) {}

    // Counts them into `made` as they go.
    void Play(int inputs, int& made) {
        // Counting from 1 makes the remainder zero after the 150th input, not before the first.
        for (int input = 1; input <= inputs; ++input) {
            Act();
            // Counted only once `Act` has returned, and straight into the caller's total, so the
            // count survives a stall thrown further down.
            ++made;
            // A rate of 2 gives pauses of half a second on average: mostly short ones, now and
            // then a long one.
            driver.Wait(std::exponential_distribution<float>(2)(random));
            if (input % inputsBetweenChecks == 0 || input == inputs) CheckForAStall();
        }
    }

private:
    int Between(int least, int most) { return std::uniform_int_distribution(least, most)(random); }
    bool Chance(double odds) { return std::bernoulli_distribution(odds)(random); }

    Vector2 AnyPoint() {
        // Only the far corner is used, which takes the screen to begin at 0, 0.
        const Vector2 size = OnScreen::Bounds().max;
        return {std::uniform_real_distribution<float>(0, size.x - 1)(random),
                std::uniform_real_distribution<float>(0, size.y - 1)(random)};
    }

    Node* AnyControl() {
        const std::vector<Node*> controls = OnScreen::Controls();
        // Without this, the size minus one would wrap round to a huge index.
        if (controls.empty()) return nullptr;
        return controls[std::uniform_int_distribution<size_t>(0, controls.size() - 1)(random)];
    }

    // One input, drawn by weight.
    void Act() {
        // A weight's position is its case number below, the twelfth falling to `default`. They add
        // up to 97, so a tap on a control comes up about 52 times in 100.
        static constexpr int weights[] = {50, 8, 10, 10, 3, 2, 1, 3, 3, 3, 2, 2};
        std::discrete_distribution<int> kinds(std::begin(weights), std::end(weights));
        ScriptedPlatform& device = driver.Device();
        switch (kinds(random)) {
            case 0:
                if (Node* control = AnyControl()) return driver.Tap(*control);
                return driver.Tap(AnyPoint());
            case 1:
                return DoubleTap();
            case 2:
                return driver.Tap(AnyPoint());
            case 3:
                return Drag();
            case 4:
                return driver.Background(Chance(0.5) ? 0 : std::uniform_real_distribution<float>(0, 30)(random));
            case 5:
                // Here and after a restart, the wait lets the next input find a running game.
                driver.Kill();
                return driver.WaitForGame();
            case 6:
                driver.Restart();
                return driver.WaitForGame();
            case 7:
                return JumpTheClock();
            case 8:
                // Flips the network: it goes online exactly when it is unreachable now. The state
                // lasts until the next flip or stall check.
                return driver.SetOnline(device.Network().reachability == NetworkReachability::NotReachable);
            case 9:
                // Both settings outlast this input, so later taps meet them too, until they are
                // drawn again or a stall check resets them.
                device.Videos().decision = Chance(0.5) ? Decision::Decline : Decision::LeftToPlayer;
                device.Videos().displayFailures = Between(0, 2);
                return driver.Tap(AnyPoint());
            case 10:
                device.Store().decision = Chance(0.5) ? Decision::Decline : Decision::LeftToPlayer;
                return driver.Tap(AnyPoint());
            default:
                return TypeIfEditing();
        }
    }

    // Twice on the same spot, as an impatient finger does.
    void DoubleTap() {
        Node* control = AnyControl();
        const TapTarget target = control ? OnScreen::Aim(*control) : TapTarget{AnyPoint(), ""};
        // The point is fixed before the first tap, so the second lands there even if the control
        // has moved or gone. `AnyPoint` is evaluated even when its result is not used, and so
        // always takes its random draws.
        const Vector2 point = target.position.value_or(AnyPoint());
        driver.Tap(point);
        driver.Step(Between(1, 6));
        driver.Tap(point);
    }

    void Drag() {
        Node* control = Chance(0.7) ? AnyControl() : nullptr;
        // Empty both when no control was chosen and when the chosen one offers no point to aim at;
        // the drag then starts anywhere.
        const std::optional<Vector2> from = control ? OnScreen::Aim(*control).position : std::nullopt;
        driver.Drag(from.value_or(AnyPoint()), AnyPoint(), std::uniform_real_distribution<float>(0.05f, 1)(random));
    }

    // Hours or days on, and now and then the device's own clock set wrong, ahead or behind.
    void JumpTheClock() {
        if (Chance(0.25)) {
            const double days = std::uniform_real_distribution<double>(-3, 3)(random);
            // Assigned, not added, so wrong settings do not pile up: 1.5 days is 129600 seconds'
            // worth of ticks, whatever the error was before. `CheckForAStall` leaves it in place.
            driver.Device().Clock().deviceError =
                static_cast<int64_t>(days * secondsPerDay * DeviceClock::ticksPerSecond);
        }
        driver.AdvanceClock(std::uniform_real_distribution<float>(0.1f, 72)(random));
    }

    void TypeIfEditing() {
        if (!driver.Device().Input().textInput) return driver.Tap(AnyPoint());
        static constexpr std::string_view letters = "abcXYZ019 _-.\b";
        std::string text;
        // May draw zero, which leaves the text empty or just a line break.
        for (int i = Between(0, 20); i > 0; --i)
            text += letters[std::uniform_int_distribution<size_t>(0, letters.size() - 1)(random)];
        if (Chance(0.7)) text += '\n';
        driver.Type(text);
    }

    // With the device behaving again, a player who knows the game gets back to the menu and starts a run.
    void CheckForAStall() {
        ScriptedPlatform& device = driver.Device();
        if (device.Network().reachability == NetworkReachability::NotReachable) driver.SetOnline(true);
        device.Videos().decision = Decision::LeftToPlayer;
        device.Videos().displayFailures = 0;
        device.Store().decision = Decision::LeftToPlayer;
        Player player(driver);
        bool inMenu = false;
        // Needs two sightings in order: the menu with no page over it, then any other state. A run
        // already under way when the check starts therefore does not count, nor does a menu left
        // while a page still covered it.
        const auto runBegun = [&] {
            // Looked up at each call rather than captured, so the test reads whichever game is
            // current.
            const GameController& game = *GameController::Current();
            const bool menu = game.GameMode().RunState() == RunState::Menu;
            if (inMenu && !menu) return true;
            inMenu = inMenu || (menu && !game.uiController->uiPages->IsShowingPage());
            return false;
        };
        if (!player.PlayUntil(runBegun, patienceToStartARun)) {
            throw Stall("no way back to the menu and into a run; " + player.Lessons().Describe() + DescribePages() +
                        "on screen:\n" + OnScreen::Dump());
        }
    }

    Driver& driver;
    std::mt19937_64& random;
};

class MonkeyCommand : public Command {
public:
    void DescribeOptions(CLI::App& commandLine) override {
        commandLine
            .add_option("--inputs", inputs,
                        "How many, shared between a fresh install with the lessons, one "
                        "without them, and an advanced save")
            ->check(CLI::PositiveNumber)
            ->capture_default_str();
    }

    std::string Run(Playtest& playtest) override {
        int made = 0;
        // Rounded down, with the remainder going to the start with lessons: 100 inputs are split
        // into 34, 33 and 33.
        const int share = inputs / std::ssize(starts);
        for (const auto& [start, label, folder] : starts) {
            DriverOptions options = playtest.OptionsFor(folder);
            options.tutorial = start == Start::FreshWithLessons;
            // Multiplying by the number of starts keeps the seeds apart: seed 5 gives 15, 16 and
            // 17, and seed 6 begins at 18.
            std::mt19937_64 random(options.seed * std::size(starts) + static_cast<uint64_t>(start));
            const int count = start == Start::FreshWithLessons ? inputs - share * (std::ssize(starts) - 1) : share;
            playtest.Attempt(fmt::format("monkey, {}", label), options, [&](Driver& driver) {
                driver.Launch();
                if (start == Start::Advanced) Advance(driver, random);
                // The fresh starts have not waited yet; `Advance` has.
                driver.WaitForGame();
                Monkey(driver, random).Play(count, made);
            });
        }
        return fmt::format("inputs={} {}", made, playtest.Tally());
    }

private:
    int inputs = 600;
};

const Registered<CommandEntry> monkeyCommand({"monkey",
                                              "Taps, drags and upsets the device at random, and checks that "
                                              "a run can always be started again",
                                              MakeCommand<MonkeyCommand>});

} // namespace
