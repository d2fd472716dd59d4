// The arena's field: the player and the simulated rivals. A rival plays in sessions spread over each day, and every
// session that has begun counts as one battle.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "economy/rewards/drop_table.h"
#include "engine/time/date_time.h"
#include "framework/values/min_max.h"
#include "game/cards/card_id.h"

namespace EventMode {

NAMED_ENUM(BehaviourType, Normal, Newbie, HighlyEngaged, PayingShrimp, PayingDolphin, PayingWhale);

using EventContestantDropTable = GenericDropTable<BehaviourType>;

struct ContestantBehaviour {
    struct Sessions {
        MinMaxInt runs{1, 5};        // never the maximum
        float minimalRunSpacing = 5; // minutes

        RECORD(Sessions, runs, minimalRunSpacing);
        Sessions() {} // not defaulted, so that it can be an optional member below
    };

    std::string aiName = "Example AI";
    BehaviourType type = BehaviourType::Normal;
    bool playFirstSessionRunsInSequence = false;
    Percentage winChance{75};
    MinMaxFloat headStart{0, 7}; // a rival starts at one of the two ends
    std::optional<Sessions> firstDaySessions;
    std::optional<Sessions> dailySessions;

    RECORD(ContestantBehaviour, aiName, type, playFirstSessionRunsInSequence, winChance, headStart, firstDaySessions,
           dailySessions);

    std::string ToString() const;
};

struct ContestantAi {
    int contestants = 50; // with the player
    bool useFirstTimeAi = false;
    std::vector<ContestantBehaviour> firstTimeAi;
    std::vector<ContestantBehaviour> aiBehaviours;

    RECORD(ContestantAi, contestants, useFirstTimeAi, firstTimeAi, aiBehaviours);

    std::optional<ContestantBehaviour> GetBehaviour(bool isFirstTime, const EventContestantDropTable& droptable) const;

    // A developer's check: logs the behaviours that one draw for every contestant gives.
    void TestRandomSelectionOfContestants(bool isFirstTime, const EventContestantDropTable& droptable) const;
};

struct Contestant {
    struct Session {
        DateTime start;
        float length = 0; // minutes

        RECORD(Session, start, length);
    };

    bool isPlayer = false;
    std::optional<ContestantBehaviour> behaviour;
    int id = -1;
    std::string name = "Placeholder";
    CardID avatar = CardID::INVALID;
    int currentRank = 0; // the place before the last update
    float score = 0;
    bool isFirstTime = false;
    DateTime nextSessionStart;
    std::vector<Session> sessions; // not yet begun
    DateTime lastCheck;

    RECORD(Contestant, isPlayer, behaviour, id, name, avatar, currentRank, score, isFirstTime, nextSessionStart,
           sessions, lastCheck);

    // Takes the sessions begun by `time`, day by day, and answers how many they were.
    int GetRecalculateScoreCount(DateTime time, DateTime now);

    // Plans the day that begins at `nextSessionStart`.
    void GenerateNewSessions(bool firstSessions);

    // False when a new behaviour had to be chosen.
    bool ValidateBehaviour(const ContestantAi& settings, const EventContestantDropTable& droptable);
};

// A row of the leaderboard.
struct SimpleContestant {
    int id = -1;
    CardID avatar = CardID::INVALID;
    bool isPlayer = false;
    std::string name = "Placeholder";
    int score = 0; // as shown

    RECORD(SimpleContestant, id, avatar, isPlayer, name, score);
};

} // namespace EventMode

// The rival of a challenge.
struct Opponent {
    int rank = 1;
    EventMode::SimpleContestant contestant;

    RECORD(Opponent, rank, contestant);

    const std::string& Name() const { return contestant.name; }
    int Score() const { return contestant.score; }
};
