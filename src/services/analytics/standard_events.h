// The events that every game of the framework sends.
#pragma once

#include <string>

#include "services/ads/ad_placement.h"

class AnalyticsService;

class StandardEvents {
public:
    explicit StandardEvents(AnalyticsService& service) : service(service) {}

    // The one way to report that a screen offers a video, by the member name of its placement.
    void SendAdOfferedEvent(const AdPlacement& placement);
    void SendAdStartedEvent(const std::string& placementId);
    void SendAdCompletedEvent(const std::string& placementId);
    void SendTutorialStepStartedEvent(int tutorialVersion, const std::string& tutorialStep);
    void SendTutorialStepCompletedEvent(int tutorialVersion, const std::string& tutorialStep);
    void SendTimedEventStarted(const std::string& id);

private:
    AnalyticsService& service;
};
