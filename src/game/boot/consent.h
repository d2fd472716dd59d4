// The player's consent, which is asked for once on an install, and the fork in the first scene that depends on it.
#pragma once

#include "engine/scene/component.h"

class CheckForGDPR : public Component {
public:
    // A plain preference, whose value does not matter.
    static constexpr const char* SAVE_Gdpr = "GdprAccepted";

    static bool HasConsent();
    static bool RequireConsent() { return !HasConsent(); }

    // Reaches storage at once. If it cannot, that is logged, and the consent still holds for this run.
    static void SaveConsent();

    void ConsentToGDPR() const { SaveConsent(); }
};

// Loads the consent scene, or the one after it.
class LoadOptionalGDPR : public Component {
public:
    // Seconds.
    float delayNoGDPR = 1;
    float delayGDPR = 1;

    int sceneGDPR = 1; // a build index

private:
    void OnStart() override;
};
