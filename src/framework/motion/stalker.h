// Components that make their node follow another.
#pragma once

#include <string_view>

#include "engine/events/event.h"
#include "engine/scene/node.h"

class Camera;
class RectTransform;
class Rigidbody;

// For a component that takes the messages of `Stalker::SendMessageToTarget`.
class IMessageReceiver {
public:
    virtual ~IMessageReceiver() = default;
    virtual void OnMessage(std::string_view message) = 0;
};

class Stalker : public Component {
public:
    enum class MovementType { Instant = 0, SmoothDamp = 1, MoveTowards = 2 };

    // Flags for what is not followed. `Y` wins over `BelowY0`, which wins over `LowerY`.
    enum IgnoreComponent { X = 1, Y = 2, Z = 4, BelowY0 = 8, LowerY = 16 };

    void Stalk(Node* value) { target = value; }
    void Stop() { target = nullptr; }
    void StalkAtOnce(Node& value);

    // Jumps to the target, whatever the movement type.
    void Once();

    using Component::Destroy;
    static void Destroy(Node& node) { node.Destroy(); }
    void SendMessageToTarget(std::string_view message) const;

    virtual void UpdateMovement();

    Ref<Node> target;
    Vector3 offset;
    float speed = 3;
    float precision = 0.1f; // this near counts as arrived
    MovementType movementType = MovementType::MoveTowards;
    int ignore = 0;

    // Raised in every step while arrived, except in the instant mode.
    Event<> onDone;

protected:
    virtual Vector3 Position() const { return GetNode().Position(); }
    virtual void SetPosition(Vector3 value) { GetNode().SetPosition(value); }
    virtual Vector3 TargetPosition() const { return target->Position() + offset; }
    virtual float StepTime() const;

private:
    void OnLateUpdate() override { UpdateMovement(); }
    Vector3 RestrictedTarget() const;

    Vector3 velocity;
};

// Moves a body, in the physics step.
class StalkerPhysicsBody : public Stalker {
public:
    Ref<Rigidbody> physicsBody;

protected:
    Vector3 Position() const override;
    void SetPosition(Vector3 value) override;
    float StepTime() const override;

private:
    void OnLateUpdate() override {}
    void OnFixedUpdate() override { UpdateMovement(); }
};

// Follows a target that lies in another space.
class StalkerScreen : public Stalker {
public:
    enum class ConversionType { WorldToScreen = 0, WorldToView = 1, ScreenToWorld = 2 };

    void SetTarget(Node* value) { Stalk(value); }

    Ref<Camera> screenCamera; // by default the main one
    ConversionType conversionType = ConversionType::WorldToView;
    Ref<RectTransform> rootCanvasRect;

protected:
    void OnStart() override;
    Vector3 TargetPosition() const override;
};
