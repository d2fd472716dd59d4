// What a player who buys nothing does beside the campaign: challenges rivals in the arena while there is energy, and
// claims the battle pass's free rewards. By taps alone; a control that was just tapped is left alone for a while, so
// that one that does not answer never holds the player up.
#pragma once

#include <map>
#include <string>
#include <string_view>

class Driver;
class Node;

class SideModes {
public:
    struct Tally {
        int arenaBattles = 0;
        int arenaWins = 0;
        int passRewards = 0;
    };

    explicit SideModes(Driver& driver) : driver(driver) {}

    // The arena's and the pass's own pages, when one of them is on top.
    bool AnswerThePage();
    // In the menu, with no page up: a claim on the pass, else a step towards a challenge in the arena.
    bool PlayInTheMenu();

    const Tally& Figures() const { return tally; }

private:
    bool ClaimOnThePass();
    bool TakeTheBattleEnd();
    bool ChallengeARival();
    bool GoToTheArena();
    bool TapOnce(std::string_view what, Node& node);
    bool TapOnce(std::string_view name);
    bool Due(std::string_view what);
    float Played() const;

    Driver& driver;
    Tally tally;
    std::map<std::string, float, std::less<>> lastTapped; // seconds of play
};
