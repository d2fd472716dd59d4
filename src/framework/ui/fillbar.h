// A bar that shows a value between a minimum and a maximum, with a text such as "3 / 10". It can glide to a new value
// and count the text along.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/events/event.h"
#include "engine/math/animation_curve.h"
#include "engine/scene/component.h"

class Image;
class SetTextCore;

template <class TFillType>
class GenericFillbar : public Component {
public:
    // Both answer false, and leave the bar as it is, when asked to animate to the goal that it has already.
    // A fill without animation ends a running one. A bar that was never filled animates from -1.
    bool SetFill(TFillType current, TFillType minimum, TFillType maximum, bool animateFill, bool animateText);
    bool SetFill(float lerp, bool animateFill, bool animateText);

    void SetText(TFillType current, TFillType minimum, TFillType maximum, bool animateFill, bool animateText,
                 bool setText);
    void UpdateText(TFillType current, TFillType maximum);
    void SetFormat(std::string value) { format = std::move(value); }
    // Whether a fill is on its way, counting its text if it was asked to.
    bool IsAnimating() const { return animation && animation->IsRunning(); }

    float DeltaTimeMultiplier() const { return deltaTimeMultiplier; }
    void SetDeltaTimeMultiplier(float value) { deltaTimeMultiplier = value; }

    Ref<SetTextCore> txtElement;
    // Optional: shown in place of the text and the fill while the bar is full.
    Ref<Node> txtFull;
    Ref<Image> fill;
    // When clear, every fill is immediate and `onFilled` is never raised.
    bool animate = false;
    bool useDuration = true;
    float animSpeed = 3;    // animations in a second, without `useDuration`
    float animDuration = 1; // seconds
    bool useCurve = false;
    AnimationCurve animCurve = AnimationCurve::EaseInOut(0, 0, 1, 1);
    // With the current value and the maximum. The outlet's own format applies on top.
    std::string format = "{0} / {1}";
    // Raised when an animation ends on a full bar.
    Event<> onFilled;

protected:
    void OnDisabled() override;

private:
    static float InverseLerp(TFillType a, TFillType b, TFillType current);
    static bool IsFull(TFillType current, TFillType maximum) { return current >= maximum; }
    TFillType TextLerp(float alpha) const;

    Sequence _MoveToGoal(bool animateText);
    float ProgressThisFrame() const;
    void StopAnimation();

    float currentGoal = -1;
    float currentLerp = -1;
    float deltaTimeMultiplier = 1;
    TFillType cur{};
    TFillType min{};
    TFillType max{};
    // Kept until the animation has reached its end, so that one which was cut off can be told from none.
    std::optional<SequenceHandle> animation;
};

class Fillbar : public GenericFillbar<std::uint32_t> {};
class IntFillbar : public GenericFillbar<int> {};
// Its counted text shows whole numbers.
class FloatFillbar : public GenericFillbar<float> {};
