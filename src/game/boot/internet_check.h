// Keeps an eye on whether the device has a network, for the screens that offer purchases and videos.
#pragma once

#include "engine/events/event.h"
#include "game/root/game_behaviour.h"

class InternetCheck : public GameBehaviour {
public:
    // As of the last check.
    bool HasInternet() const { return hasInternet; }

    // Asks the device now, telling nobody.
    static bool CheckPossibility();

    float delayBetweenChecks = 5; // seconds

    // One of these is raised at every check, whether or not anything has changed.
    Event<> onHasNoInternet;
    Event<> onHasInternet;

private:
    void OnInitialize() override;
    void OnEnabled() override;
    Sequence KeepChecking();

    bool hasInternet = false;
};
