// A fixture with a running application on a scripted platform.
#pragma once

#include <optional>

#include <gmock/gmock.h>

#include "engine/core/application.h"
#include "engine/scene/node.h"
#include "platform/scripted/scripted_platform.h"
#include "support/logged_errors.h"

class EngineTest : public testing::Test {
protected:
    static constexpr float frameLength = 1.0f / 60;

    EngineTest();

    // Ends the application while the members of a derived fixture, which its listeners may use, still exist.
    void TearDown() override { app.reset(); }

    void Step(int frames = 1);
    void Run(float seconds);

    // Quits in an orderly way and starts a new application on the same platform.
    void Restart();

    ScriptedPlatform platform;
    std::optional<Application> app;
};
