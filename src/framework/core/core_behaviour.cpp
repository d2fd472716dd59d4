/*
 * Ties the core to a node that outlives its scene and forwards frames, pauses and the quit. A node
 * that finds a core already initialised destroys itself and starts nothing.
 */
#include "framework/core/core_behaviour.h"

#include "engine/scene/node.h"
#include "framework/core/core.h"
#include "framework/logging/dev_log.h"

void CoreBehaviour::OnCreated() {
    if (!core) return DevLog::LogError(Core::logCategory, "No Core scriptable object has been set!");
    if (Core::Instance() && Core::Instance()->IsInitialized()) return GetNode().DestroyImmediate();
    // Detached first, so that the node does not go when its parent does.
    GetNode().SetParent(nullptr);
    GetNode().KeepAcrossScenes();
    core->Initialize();
}

void CoreBehaviour::OnUpdate() {
    if (core) core->OnUpdate();
}

void CoreBehaviour::OnPause(bool paused) {
    if (core) core->OnPause(paused);
}

void CoreBehaviour::OnQuit() {
    if (core) core->OnQuit();
}
