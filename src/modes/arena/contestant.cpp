/*
 * Simulates when rivals play: a behaviour is drawn for each rival, a day of sessions is planned
 * from it, and the sessions that have begun are taken off and counted as battles.
 * GetRecalculateScoreCount drives this, calling GenerateNewSessions for the next day whenever the
 * current plan is used up. nextSessionStart carries the schedule from one day to the next.
 */
#include "modes/arena/contestant.h"

#include "engine/format/format.h"
#include "framework/logging/dev_log.h"

namespace EventMode {
namespace {

constexpr float minutesPerDay = 1440;

// Each gap comes out of the free time that is left, so gaps and lengths together stay within the
// day. With 100 free minutes and a first gap of 60, the second gap is at most 40.
void CalculateStartOfSessions(std::vector<Contestant::Session>& sessions, float freeMinutes, DateTime point) {
    for (Contestant::Session& session : sessions) {
        const float gap = freeMinutes > 0 ? Random::Range(0.0f, freeMinutes) : 0;
        session.start = point.AddMinutes(gap);
        point = session.start.AddMinutes(session.length);
        freeMinutes -= gap;
    }
}

} // namespace

std::string ContestantBehaviour::ToString() const {
    return Format("{0} (Type: {1})", aiName, type);
}

// Rolls a type first, then picks evenly among the behaviours of that type. If none has it, the
// whole list is used; only an empty list gives no result.
std::optional<ContestantBehaviour> ContestantAi::GetBehaviour(bool isFirstTime,
                                                              const EventContestantDropTable& droptable) const {
    const auto& all = isFirstTime && useFirstTimeAi ? firstTimeAi : aiBehaviours;
    if (all.empty()) {
        DevLog::LogError("", "the behaviour list is empty, this should not happen.");
        return std::nullopt;
    }

    const BehaviourType type = droptable.Roll();
    std::vector<ContestantBehaviour> choices = all;
    std::erase_if(choices, [&](const ContestantBehaviour& behaviour) { return behaviour.type != type; });
    if (choices.empty()) {
        DevLog::LogWarning(
            "", "Could not found AI behaviour for the type {0}, selecting AI behaviour of other types instead", type);
        choices = all;
    }
    return choices[Random::Range(0, static_cast<int>(choices.size()))];
}

void ContestantAi::TestRandomSelectionOfContestants(bool isFirstTime, const EventContestantDropTable& droptable) const {
    if (contestants < 2) return Log::Warning("Please give a valid amount of contestants.");
    Log::Info(
        Format("Testing AI contestants for{0} with {1} contestants", isFirstTime ? " first time" : "", contestants));
    std::string names;
    for (int i = 0; i < contestants; ++i) {
        const std::optional<ContestantBehaviour> behaviour = GetBehaviour(isFirstTime, droptable);
        if (!behaviour) {
            Log::Info("List of contestants generated: " + names);
            return DevLog::LogError("", "Could not get a random contestant, check if the entries are valid");
        }
        names += (i == 0 ? "" : ", ") + behaviour->aiName;
    }
    Log::Info("List of contestants generated: " + names);
}

int Contestant::GetRecalculateScoreCount(DateTime time, DateTime now) {
    // A second call at the same moment, or after the clock has gone back, counts nothing.
    if (isPlayer || !behaviour || lastCheck >= now) return 0;
    lastCheck = now;
    int count = 0;
    // After a long absence this goes through the missed days one by one, until a session is left
    // that starts after `time`. A new plan without any runs also ends the loop, which could
    // otherwise go on forever.
    do {
        count += static_cast<int>(std::erase_if(sessions, [&](const Session& next) { return next.start <= time; }));
        if (!sessions.empty()) break;
        GenerateNewSessions(false);
    } while (!sessions.empty());
    return count;
}

void Contestant::GenerateNewSessions(bool firstSessions) {
    // value() throws if the behaviour has no plan of the wanted kind.
    const auto& plan = (firstSessions ? behaviour->firstDaySessions : behaviour->dailySessions).value();
    const int runs = plan.runs.GetRandom();
    float freeMinutes = minutesPerDay;
    sessions.clear();
    for (int run = 0; run < runs; ++run) {
        // With 4 daily runs a length lies between the minimum and 1440 / 4 = 360 minutes, so all
        // four fit into one day.
        const float length = firstSessions
                                 ? plan.minimalRunSpacing
                                 : Random::Range(plan.minimalRunSpacing, minutesPerDay / static_cast<float>(runs));
        sessions.push_back({{}, length});
        freeMinutes -= length;
    }
    // Without free time every gap is zero: three runs of 5 minutes start at minutes 0, 5 and 10.
    if (firstSessions && behaviour->playFirstSessionRunsInSequence) freeMinutes = 0;
    CalculateStartOfSessions(sessions, freeMinutes, nextSessionStart);
    // Moves on from the planned day, not from the current time, so no day is skipped.
    nextSessionStart = nextSessionStart.AddDays(1);
}

bool Contestant::ValidateBehaviour(const ContestantAi& settings, const EventContestantDropTable& droptable) {
    if (behaviour && behaviour->firstDaySessions && behaviour->dailySessions) return true;
    behaviour = settings.GetBehaviour(isFirstTime, droptable);
    // Also the answer when no behaviour could be found, which leaves the field empty.
    return false;
}

} // namespace EventMode
