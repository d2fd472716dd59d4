#include "services/analytics/standard_events.h"

#include "services/analytics/analytics_service.h"

namespace {

AnalyticsData TutorialStep(int version, const std::string& step) {
    return {{"Version_" + std::to_string(version), step}};
}

} // namespace

void StandardEvents::SendAdOfferedEvent(const AdPlacement& placement) {
    service.SendCustomEvent("RV_Offered", {{"Placement", placement.Name()}});
}

void StandardEvents::SendAdStartedEvent(const std::string& placementId) {
    service.SendCustomEvent("RV_Started", {{"Placement", placementId}});
}

void StandardEvents::SendAdCompletedEvent(const std::string& placementId) {
    service.SendCustomEvent("RV_Completed", {{"Placement", placementId}});
}

void StandardEvents::SendTutorialStepStartedEvent(int tutorialVersion, const std::string& tutorialStep) {
    service.SendCustomEvent("Tutorial_Begin", TutorialStep(tutorialVersion, tutorialStep));
}

void StandardEvents::SendTutorialStepCompletedEvent(int tutorialVersion, const std::string& tutorialStep) {
    service.SendCustomEvent("Tutorial_Complete", TutorialStep(tutorialVersion, tutorialStep));
}

void StandardEvents::SendTimedEventStarted(const std::string& id) {
    service.SendCustomEvent("Event_Started", {{"Name", id}});
}
