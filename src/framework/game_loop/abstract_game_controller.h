// The base of the game's one root. It owns the two stores and the game time, which stands still while the game is
// paused.
#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "framework/time/timer.h"

class BaseSaveController;
struct TimeFormats;

class AbstractGameController : public Component {
public:
    AbstractGameController();
    ~AbstractGameController() override;

    // The controller that has registered itself, if any.
    static AbstractGameController* AbstractGC();

    // The plain preferences.
    BaseSaveController& Preferences() const { return *preferences; }

    // None until the root has set up its storage.
    BaseSaveController* SaveGame() const { return saveGame; }
    void SetSaveGame(BaseSaveController* value) { saveGame = value; }

    virtual const TimeFormats* TimeFormat() const { return nullptr; }

    // In seconds.
    virtual float GameTime() const = 0;
    virtual void SetGameTime(float value) = 0;

protected:
    // Makes this the controller that `AbstractGC` answers.
    void RegisterInstance();

    virtual void HandleUpdate() = 0;

private:
    void OnUpdate() final { HandleUpdate(); }

    std::unique_ptr<BaseSaveController> preferences;
    BaseSaveController* saveGame = nullptr;
};

// Counts the game time. Without a controller that time stands at 0.
class GameTimer : public Timer {
public:
    using Timer::Timer;

protected:
    float CurrentTime() const override;
};
