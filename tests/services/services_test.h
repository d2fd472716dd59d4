// A fixture that runs a core with the services that a test lists, and no game.
#pragma once

#include "framework/core/core.h"
#include "framework/core/core_behaviour.h"
#include "support/engine_test.h"

class ServicesTest : public EngineTest {
protected:
    // Adds the creators to each new core.
    virtual void AddServices(Core& core) = 0;

    void Launch() {
        Core& core = app->Local<Core>();
        AddServices(core);
        Instantiate([&](Node& node) { node.Add<CoreBehaviour>().core = core; });
    }

    void Relaunch() {
        Restart();
        Launch();
    }
};
