// Covers the game while the store is asked something. It fades in, and either goes when told or, after its wait time,
// says what went wrong for a moment and goes by itself.
#pragma once

#include <functional>
#include <string>

#include "engine/math/animation_curve.h"
#include "game/root/game_behaviour.h"

class Image;
class Text;

class UI_WaitingScreen : public GameBehaviour {
public:
    // Ignored while the screen is up. A wait time of 0 or less waits until `Hide`.
    void Show(const std::string& waitText, float waitTime, const std::string& timeoutText,
              std::function<void()> failCallback);
    // With a message, says it first, as a failure.
    void Hide(const std::string& message = {});
    void Fail();
    void ForcedFail(const std::string& reason);

    bool IsVisible() const { return isVisible; }
    bool Failed() const { return didFail; }

    Ref<Image> background;
    Ref<Node> waitingScreenParent;
    Ref<Node> failScreenParent;
    Ref<Text> waitTxt;
    Ref<Text> failureTxt;
    float lengthShowFailed = 2; // seconds
    AnimationCurve alphaCurve = AnimationCurve::EaseInOut(0, 0, 1, 1);

private:
    void OnInitialize() override;
    void OnUpdate() override;

    bool waitForTimeout = false;
    float timeoutTime = 0;
    float currentWaitTime = 0;
    bool didFail = false;
    bool isVisible = false;
    float fade = 0;
    float backgroundAlpha = 1;
    std::function<void()> failCallback;
};

UI_WaitingScreen& BuildWaitingScreen(Node& node);
