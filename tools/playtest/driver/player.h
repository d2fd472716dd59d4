// A player who buys nothing: picks heroes that merge, sets them out, starts battles, takes what is won, claims what is
// free, spends the coins it earns on upgrading the heroes of its team and starts the furthest stage. It acts by taps
// and drags alone, and follows the first-time lessons whenever one shows the way.
#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "driver/driver.h"
#include "driver/guide.h"
#include "driver/side_modes.h"
#include "game/cards/card_id.h"

class Pawn;

class Player {
public:
    explicit Player(Driver& driver);

    struct Tally {
        int runs = 0;
        int wins = 0;
        int upgrades = 0;
        std::vector<float> battles; // how long each battle lasted, in seconds of play
    };

    // Plays until that many seconds of the game's time have passed. Ten minutes of play without progress is a stall.
    void PlayFor(float seconds);
    // Or until `done` holds, which is asked between actions. Answers whether it held.
    bool PlayUntil(const std::function<bool()>& done, float seconds);

    const Tally& Figures() const { return tally; }
    const SideModes::Tally& SideFigures() const { return sides.Figures(); }
    Guide& Lessons() { return guide; }

private:
    float Played() const;
    // A hero picked or placed, a battle begun, a run ended or a lesson learnt: taps that change nothing are no
    // progress.
    void Progressed() { lastProgress = Played(); }
    Vector2 Across(float down) const;

    bool Act();
    bool TapIfThere(std::string_view name);
    bool CancelAPurchase();
    bool GoOnFromACelebration();
    std::vector<Pawn*> OwnUnits() const;
    bool Pick();
    bool MakeRoom();
    bool Prepare();
    bool TakeTheResults();
    void NoteTheEndOfARun();
    void AfterARun();
    bool OpenTheBox();
    bool AnswerThePage();
    bool FillInAName();
    bool ChooseAStage();
    void TimeTheBattle();
    // The coins earned go on the heroes of the team, through the collection.
    CardID HeroToUpgrade() const;
    bool GoUpgrade();
    bool UpgradeTheShownHero();
    // Coins buy the shop's daily deals, and gems its chests, one chest between two runs.
    bool Shop();
    // A drag of the list towards the node, when it is out of reach: answers whether one was needed.
    bool BringIntoView(Node& list, Node& target);
    bool ComeBackToAnOpenStage();

    Driver& driver;
    Guide guide;
    SideModes sides;
    Tally tally;
    float lastProgress = 0;
    bool countedRun = false; // while the results page of the run counted last shows
    int arenaBattlesSeen = 0;
    float inMenuSince = 0;
    std::optional<float> battleSince;
    int scrollsToFind = 0;         // drags of a list while looking for something on it, since the last run
    bool boughtAChest = false;     // since the last run: a rich player would otherwise open chests for hours
    std::vector<int> refusedDeals; // positions of the deals that the shop would not sell, since the last run
    std::string offeredName;       // what a name field held when the page was last answered
    std::vector<std::string_view> tabsToVisit;
};

// A free square of the campaign's field on the player's half, nearest the middle first, in the driver's pixels where a
// unit's chest would be; if given, one that shows within that area.
std::optional<Vector2> FreeSquareOnScreen(const std::optional<Rect>& within = std::nullopt);

// Launches the game, gives consent when it is asked, and waits until the game has started.
void StartAsANewPlayer(Driver& driver);

// The pages that are up or asked for, and the top one, for a report.
std::string DescribePages();

// The name that the player gives when one is asked for, the same for a seed.
std::string NameToGive(const Driver& driver);
