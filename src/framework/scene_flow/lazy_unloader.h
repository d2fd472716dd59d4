// Lets go of the textures that can be loaded again when the device runs low on memory, but not just after a scene
// load or the last purge.
#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "framework/time/api_timer.h"

class LazyUnloader : public Component {
public:
    void OnLowMemory();
    void OnSceneLoaded() { ResetPurgeTimer(); }
    void ResetPurgeTimer();
    // Ignored while a purge runs.
    void StartPurging();

    bool IsPurging() const { return purging.IsRunning(); }

    float memoryPurgeDelay = 5; // seconds
    // Clear it to have the first purge log a warning.
    bool hasWarned = true;

private:
    void OnEnabled() override;
    void OnDisabled() override;

    Sequence Purge();

    float lastPurge = 0; // the end of the quiet time, in seconds since the scene loaded
    SequenceHandle purging;
    std::optional<ApiTimer> timer;
};
