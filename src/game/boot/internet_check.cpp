/*
 * Polls the network in an endless sequence, storing each answer before it raises the matching
 * event, so that listeners already read the new state.
 */
#include "game/boot/internet_check.h"

#include "engine/core/application.h"
#include "platform/network_monitor.h"
#include "platform/platform.h"

bool InternetCheck::CheckPossibility() {
    return App().GetPlatform().Network().Reachability() != NetworkReachability::NotReachable;
}

void InternetCheck::OnInitialize() {
    hasInternet = CheckPossibility();
}

void InternetCheck::OnEnabled() {
    // Without this, enabling the component again could leave two loops running, each raising
    // events.
    StopAllSequences();
    StartSequence(KeepChecking());
}

Sequence InternetCheck::KeepChecking() {
    while (true) {
        hasInternet = CheckPossibility();

        // Guarded, so that one faulty listener cannot end the checks for good.
        (hasInternet ? onHasInternet : onHasNoInternet).InvokeGuarded();
        co_await Seconds(delayBetweenChecks);
    }
}
