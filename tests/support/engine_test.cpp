/*
 * Advances the scripted clock and the application by the same fixed frame, and can replace the
 * application while the platform stays.
 */
#include "support/engine_test.h"

EngineTest::EngineTest() {
    app.emplace(platform);
}

void EngineTest::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        platform.Clock().Advance(frameLength);
        app->Step(frameLength);
    }
}

void EngineTest::Run(float seconds) {
    Step(Math::RoundToInt(seconds / frameLength));
}

void EngineTest::Restart() {
    app->Quit();
    app.reset();
    platform.Relaunch();
    app.emplace(platform);
}
