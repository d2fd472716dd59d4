// The base of every component that the game's root drives.
#pragma once

#include "engine/scene/node.h"

class BaseSaveController;

class AbstractGameBehaviour : public Component {
public:
    // In the world.
    virtual Vector3 Position() const { return GetNode().Position(); }
    virtual void SetPosition(const Vector3& value) { GetNode().SetPosition(value); }

    virtual BaseSaveController& Preferences() const = 0;
    virtual BaseSaveController& SaveGame() const = 0;

    virtual bool IsNotRunning() const = 0;
    virtual bool IsRunning() const { return !IsNotRunning(); }

protected:
    // Called once the component has been given its controller.
    virtual void OnInitialize() = 0;
};
