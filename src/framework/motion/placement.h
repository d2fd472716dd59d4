// Components that set the place, turn or parent of a node in one go.
#pragma once

#include "engine/scene/node.h"

class RotateMe : public Component {
public:
    void SetAngle(float degrees) { rotate->SetLocalRotation(Math::AngleAxis(degrees, axis)); }
    void SetLookdir(Vector3 look) { rotate->SetRotation(Math::LookRotation(look)); }

    Ref<Node> rotate; // by default the component's own node
    Vector3 axis;

protected:
    void OnCreated() override;
};

class RandomRotation : public Component {
public:
    void RotateNow();

    bool atStart = false;

protected:
    void OnStart() override;
};

class TransformCopy : public Component {
public:
    void CopyLocalPosition(const Node& from) { GetNode().SetLocalPosition(from.LocalPosition()); }
    void CopyLocalRotation(const Node& from) { GetNode().SetLocalRotation(from.LocalRotation()); }
    void CopyLocalScale(const Node& from) { GetNode().SetLocalScale(from.LocalScale()); }
    void CopyLocalRotationScale(const Node& from);
    void CopyLocal(const Node& from);
};

// Whenever it is enabled, moves its node under another without moving it in the world.
class SetParent : public Component {
public:
    Ref<Node> parent;

protected:
    void OnEnabled() override { GetNode().SetParent(parent.Get(), Keep::WorldPlacement); }
};
