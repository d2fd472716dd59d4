#include "framework/animation/animate_randomly.h"

#include "engine/time/time.h"
#include "framework/extensions/utility_extensions.h"

void AnimateRandomly::Animate() {
    Node& node = GetNode();
    node.SetActive(true);
    SetEnabled(true);
    Init(myManager.Get(), useLocalPosition ? node.LocalPosition() : node.Position(), node.LocalEulerAngles(),
         node.LocalScale());
}

void AnimateRandomly::Init(TimedObjectsManager* manager, Vector3 position, Vector3 eulerAngles, Vector3 scale) {
    myManager = manager;
    spawnPosition = position;
    spawnRotation = eulerAngles;
    spawnScale = scale;
    StartSequence(Run());
}

void AnimateRandomly::OnEnabled() {
    if (autoStart) Animate();
}

void AnimateRandomly::OnDisabled() {
    if (hideWhenDone) GetNode().SetActive(false);
}

Sequence AnimateRandomly::Run() {
    // Braces keep the draws in order.
    Vector3 endRotation = spawnRotation;
    Vector3 endPosition = spawnPosition;
    if (doRotations) endRotation += Vector3{rotation.GetRandom(), rotation.GetRandom(), rotation.GetRandom()};
    if (doPositions) endPosition += Vector3{distanceX.GetRandom(), distanceY.GetRandom(), distanceZ.GetRandom()};
    const Vector3 endScale = doScaling ? Vector3(scaling.GetRandom()) : spawnScale;

    Node& node = GetNode();
    for (float t = 0; t <= 1;) {
        t += Time::Delta() * speed;
        const float progress = curve.Evaluate(t);
        const Vector3 position = Math::Lerp(spawnPosition, endPosition, progress);
        if (doPositions) useLocalPosition ? node.SetLocalPosition(position) : node.SetPosition(position);
        if (doRotations) node.SetLocalEulerAngles(Math::Lerp(spawnRotation, endRotation, progress));
        if (doScaling) node.SetLocalScale(Math::Lerp(spawnScale, endScale, progress));
        co_await NextFrame();
    }
    if (myManager) myManager->Done(*this);
    if (hideWhenDone) node.SetActive(false);
}

void TimedObjectsManager::NewTimedObject() {
    if (++lastActive >= animatedObjects.size()) lastActive = 0;
    AnimateRandomly& object = *animatedObjects.at(lastActive);
    object.GetNode().SetActive(false);
    object.GetNode().SetActive(true);
    object.Init(this, spawnPos->Position(), {}, Vector3(1));
}

void TimedObjectsManager::OnEnabled() {
    for (const Ref<AnimateRandomly>& object : animatedObjects) UtilityExtensions::Hide(object);
    lastActive = 0;
}
