// The events that every game of the framework sends.
#pragma once

#include <string>

class AnalyticsService;

class StandardEvents {
public:
    explicit StandardEvents(AnalyticsService& service) : service(service) {}

    void SendAdOfferedEvent(const std::string& placementId);
    void SendAdStartedEvent(const std::string& placementId);
    void SendAdCompletedEvent(const std::string& placementId);
    void SendTutorialStepStartedEvent(int tutorialVersion, const std::string& tutorialStep);
    void SendTutorialStepCompletedEvent(int tutorialVersion, const std::string& tutorialStep);
    void SendTimedEventStarted(const std::string& id);

private:
    AnalyticsService& service;
};
