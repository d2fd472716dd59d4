// Starts the core and passes it the frames, pauses and the quit, surviving every scene load. Each start-up scene may
// have one: those after the first remove themselves.
#pragma once

#include "engine/scene/component.h"

class Core;

class CoreBehaviour : public Component {
public:
    Ref<Core> core;

private:
    void OnCreated() override;
    void OnUpdate() override;
    void OnPause(bool paused) override;
    void OnQuit() override;
};
