// Marks a node that is meant only for development, so that it is noticed in the log of a build.
#pragma once

#include "engine/core/log.h"
#include "engine/scene/node.h"

class DebugOnly : public Component {
protected:
    void OnCreated() override {
        Log::Info("[Debug Only] object '" + GetNode().Name() + "' is present and enabled in this build.");
    }
};
