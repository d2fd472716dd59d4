// Counts the time played, and reports it at each whole minute. It does not ask whether tracking is on: platforms that
// have not been started drop what they are sent.
#pragma once

class AnalyticsHandler;
class StandardProperties;

class PlayTimeTracker {
public:
    static constexpr const char* FIRST_SESSION_MINUTES = "First_Session_Minutes";
    static constexpr const char* GAME_TIME = "Game_Time";
    static constexpr int FIRST_SESSION_MAX_MINUTES = 10;

    PlayTimeTracker(AnalyticsHandler& handler, StandardProperties& properties)
        : handler(handler), properties(properties) {}

    void Update(float deltaSeconds);

private:
    AnalyticsHandler& handler;
    StandardProperties& properties;
};
