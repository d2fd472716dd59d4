/*
 * Answers low-memory warnings by releasing the render backend's textures, with a pause between
 * purges. It listens only while enabled.
 */
#include "framework/scene_flow/lazy_unloader.h"

#include "engine/render/graphics.h"
#include "engine/scene/scenes.h"
#include "framework/logging/dev_log.h"

void LazyUnloader::OnLowMemory() {
    // `lastPurge` holds the time at which the pause ends, not when the purge began: at 40 seconds
    // with a delay of 30, warnings are ignored up to 70.
    if (lastPurge >= Scenes::TimeSinceLoad()) return;
    if (!hasWarned) DevLog::LogWarning(this, "", "Memory low");
    hasWarned = true;
    StartPurging();
}

void LazyUnloader::ResetPurgeTimer() {
    lastPurge = Scenes::TimeSinceLoad() + memoryPurgeDelay;
}

void LazyUnloader::StartPurging() {
    if (IsPurging()) return;
    // Started before the sequence, which ends the timing by resetting it a frame later.
    timer.emplace("Lazy Cleanup");
    purging = StartSequence(Purge());
    ResetPurgeTimer();
}

void LazyUnloader::OnEnabled() {
    App().onLowMemory.AddListener(this, &LazyUnloader::OnLowMemory);
    Scenes::OnLoaded().AddListener(this, &LazyUnloader::OnSceneLoaded);
}

void LazyUnloader::OnDisabled() {
    App().onLowMemory.RemoveListeners(this);
    Scenes::OnLoaded().RemoveListeners(this);
}

Sequence LazyUnloader::Purge() {
    if (RenderBackend* backend = App().Local<Graphics>().Backend()) backend->ReleaseTextures();
    // What is still in use comes back when this frame is drawn, which is part of the cost.
    co_await NextFrame();
    timer.reset();
}
