/*
 * Shows a value within a range as a fill amount and, if asked, as text. Setting a value stores the
 * goal and either jumps there or starts a sequence that moves the bar a step each frame. At most
 * one sequence runs: a new goal stops the old one, and the next starts from `currentLerp`, where
 * the bar had got to.
 */
#include "framework/ui/fillbar.h"

#include "engine/time/time.h"
#include "engine/ui/image.h"
#include "framework/extensions/utility_extensions.h"
#include "framework/text/set_text_core.h"

template <class TFillType>
bool GenericFillbar<TFillType>::SetFill(TFillType current, TFillType minimum, TFillType maximum, bool animateFill,
                                        bool animateText) {
    // Stored even when the call below answers false, because the animation's text and its final
    // full check read them.
    cur = current;
    min = minimum;
    max = maximum;
    return SetFill(InverseLerp(min, max, cur), animateFill, animateText);
}

template <class TFillType>
bool GenericFillbar<TFillType>::SetFill(float lerp, bool animateFill, bool animateText) {
    // Lets an animation already heading for this goal run on instead of restarting it. A call
    // without animation always goes through.
    if (animateFill && Math::Approximately(lerp, currentGoal)) return false;
    currentGoal = lerp;
    StopAnimation();
    if (animateFill && animate && IsActiveAndEnabled()) {
        animation = StartSequence(_MoveToGoal(animateText));
    } else {
        // The jump writes no text and does not invoke `onFilled`.
        currentLerp = lerp;
        fill->SetFillAmount(lerp);
    }
    return true;
}

template <class TFillType>
void GenericFillbar<TFillType>::SetText(TFillType current, TFillType minimum, TFillType maximum, bool animateFill,
                                        bool animateText, bool setText) {
    SetFill(current, minimum, maximum, animateFill, animateText);
    if (setText) UpdateText(current, maximum);
}

template <class TFillType>
void GenericFillbar<TFillType>::UpdateText(TFillType current, TFillType maximum) {
    txtElement->SetText(Format(Culture::Device(), format, current, maximum));
    // Without a `txtFull`, the ordinary text and bar stay visible at the maximum.
    const bool showsFull = txtFull && IsFull(current, maximum);
    UtilityExtensions::Show(txtElement, !showsFull);
    UtilityExtensions::Show(fill, !showsFull);
    UtilityExtensions::Show(txtFull, showsFull);
}

template <class TFillType>
void GenericFillbar<TFillType>::OnDisabled() {
    // The sequence is about to be stopped, so the bar is put at its goal rather than left halfway.
    if (animation && fill) fill->SetFillAmount(currentGoal);
    StopAnimation();
}

template <class TFillType>
float GenericFillbar<TFillType>::InverseLerp(TFillType a, TFillType b, TFillType current) {
    // Converted before any subtraction, so an unsigned value below the minimum cannot wrap round.
    return Math::InverseLerp(static_cast<float>(a), static_cast<float>(b), static_cast<float>(current));
}

template <class TFillType>
TFillType GenericFillbar<TFillType>::TextLerp(float alpha) const {
    using Whole = std::conditional_t<std::is_integral_v<TFillType>, TFillType, int>;
    const float value = Math::Lerp(static_cast<float>(min), static_cast<float>(max), alpha);
    // Animated text shows whole numbers even for a float bar: 0 to 10 at 0.26 gives 2.6, shown as
    // 3. Unsigned values keep their own type, as they may not fit an int.
    return static_cast<TFillType>(Math::TruncateToInt<Whole>(std::nearbyint(value)));
}

template <class TFillType>
Sequence GenericFillbar<TFillType>::_MoveToGoal(bool animateText) {
    // Copied, because `currentLerp` changes with each step.
    const float start = currentLerp;
    const float goal = currentGoal;
    for (float progress = 0; progress < 1;) {
        progress = std::min(progress + ProgressThisFrame(), 1.0f);
        currentLerp = Math::Lerp(start, goal, useCurve ? animCurve.Evaluate(progress) : progress);
        if (animateText) UpdateText(TextLerp(currentLerp), max);
        fill->SetFillAmount(currentLerp);
        // Waits after the last step too, so `onFilled` comes a frame after the bar reaches its
        // goal.
        co_await NextFrame();
    }
    // Before the event, whose listeners may start the next animation.
    animation.reset();
    if (IsFull(cur, max)) onFilled.Invoke();
}

template <class TFillType>
float GenericFillbar<TFillType>::ProgressThisFrame() const {
    const float seconds = Time::Delta() * deltaTimeMultiplier;
    if (!useDuration) return animSpeed * seconds;
    // A duration of 0.5 with 0.1 seconds a frame gives steps of 0.2. Zero or less finishes in one
    // step and avoids dividing by zero.
    return animDuration > 0 ? seconds / animDuration : 1;
}

template <class TFillType>
void GenericFillbar<TFillType>::StopAnimation() {
    if (animation) animation->Stop();
    animation.reset();
}

// The template bodies are in this source file, so a bar of another type needs its own line here to
// link.
template class GenericFillbar<std::uint32_t>;
template class GenericFillbar<int>;
template class GenericFillbar<float>;
