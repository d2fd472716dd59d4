// A single move, turn and change of size by random amounts, and a ring of objects that take turns at it.
#pragma once

#include <vector>

#include "engine/math/animation_curve.h"
#include "engine/scene/node.h"
#include "framework/values/min_max.h"

class TimedObjectsManager;

class AnimateRandomly : public Component {
public:
    // Starts from where the node is, activating it if need be.
    void Animate();
    void Init(TimedObjectsManager* manager, Vector3 position, Vector3 eulerAngles, Vector3 scale);

    AnimationCurve curve = AnimationCurve::EaseInOut(0, 0, 1, 1);
    float speed = 1; // progress a second
    bool doPositions = true;
    bool doRotations = false;
    bool doScaling = false;
    MinMaxFloat distanceX;
    MinMaxFloat distanceY;
    MinMaxFloat distanceZ;
    MinMaxFloat rotation;
    MinMaxFloat scaling; // the final scale itself, not a factor
    bool autoStart = false;
    bool hideWhenDone = false;
    bool useLocalPosition = false;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    Sequence Run();

    Vector3 spawnPosition;
    Vector3 spawnRotation;
    Vector3 spawnScale;
    Ref<TimedObjectsManager> myManager;
};

class TimedObjectsManager : public Component {
public:
    void NewTimedObject();
    void Done(AnimateRandomly& completedAnim) { completedAnim.GetNode().SetActive(false); }

    std::vector<Ref<AnimateRandomly>> animatedObjects; // at least one
    Ref<Node> spawnPos;

protected:
    void OnEnabled() override;

private:
    std::size_t lastActive = 0;
};
