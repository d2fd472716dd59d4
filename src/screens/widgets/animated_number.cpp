/*
 * Turns the progress in lerp into the text of a label. StartLerp stores a function from progress
 * to string and enables the component; OnUpdate then calls it when lerp has moved and writes the
 * result through linkTo. The two number overloads merely wrap their values in such a function.
 */
#include "screens/widgets/animated_number.h"

#include <algorithm>

#include "engine/math/scalar.h"
#include "framework/math/math_u.h"
#include "framework/numbers/exponent.h"
#include "framework/text/set_text_core.h"

namespace {

constexpr int fullDigitsBelow = 7;

} // namespace

void AnimatedNumber::StartLerp(int oldValue, int newValue) {
    StartLerp([oldValue, newValue](float t) {
        // From 10 to 20 at 0.25 the value is 12.5, which is formatted as 12.
        const float from = static_cast<float>(oldValue);
        const float value = from + (static_cast<float>(newValue) - from) * std::clamp(t, 0.0f, 1.0f);
        return Exponent::GetExponentShort(static_cast<std::int64_t>(value), fullDigitsBelow);
    });
}

void AnimatedNumber::StartLerp(std::int64_t oldValue, std::int64_t newValue) {
    StartLerp([oldValue, newValue](float t) {
        return Exponent::GetExponentShort(MathU::Lerp(oldValue, newValue, std::clamp(t, 0.0f, 1.0f)), fullDigitsBelow);
    });
}

void AnimatedNumber::StartLerp(Update function) {
    update = std::move(function);
    SetEnabled(static_cast<bool>(update));
}

void AnimatedNumber::SetNow(const std::string& text) {
    linkTo->SetText(text);
}

void AnimatedNumber::OnUpdate() {
    if (!update) return SetEnabled(false);
    // lastLerp starts at -1, so the first update writes even while lerp is 0.
    if (Math::Approximately(lerp, lastLerp)) return;
    lastLerp = lerp;
    linkTo->SetText(update(lerp));
    onComplete.Invoke();
}
