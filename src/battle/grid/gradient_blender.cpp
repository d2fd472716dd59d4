/*
 * Multiplies the colours of all running gradients into one, starting from white, which changes
 * nothing. Each update moves the curves along by their own durations and drops those that have
 * finished. The handle given out for a gradient serves to change or remove it in the meantime.
 */
#include "battle/grid/gradient_blender.h"

#include "engine/math/scalar.h"

GradientBlender::GradientBlenderHandle GradientBlender::AddGradient(const Gradient& gradient, float duration,
                                                                    GradientCompletionBehaviour behaviour) {
    const GradientBlenderHandle handle{++handlesGiven};
    // Only the address is kept, so the gradient must outlive its curve.
    curves.push_back({handle, &gradient, duration, behaviour});
    return handle;
}

bool GradientBlender::RemoveGradient(GradientBlenderHandle handle) {
    return std::erase_if(curves, [handle](const ColorCurve& curve) { return curve.handle == handle; }) > 0;
}

void GradientBlender::SetBehaviourForCurve(GradientBlenderHandle handle, GradientCompletionBehaviour behaviour,
                                           std::optional<float> duration) {
    const auto curve = std::ranges::find(curves, handle, &ColorCurve::handle);
    if (curve == curves.end()) return;
    curve->completionBehaviour = behaviour;
    // Progress is left alone, so a curve switched to Reverse runs back from where it stands.
    curve->duration = duration.value_or(curve->duration);
}

void GradientBlender::UpdateBlending(float deltaTime) {
    blendedColor = Color::White();
    // Runs backwards, so that erasing a curve does not shift those still to be visited.
    for (std::size_t i = curves.size(); i-- > 0;) {
        ColorCurve& curve = curves[i];
        // Without a duration the curve jumps straight to its end.
        const float step = curve.duration > 0 ? deltaTime / curve.duration : 1;
        const bool reverses = curve.completionBehaviour == GradientCompletionBehaviour::Reverse;
        curve.progress = Math::Clamp01(curve.progress + (reverses ? -step : step));
        blendedColor = blendedColor * curve.gradient->Evaluate(curve.progress);
        // Comes after the blending, so a finished curve still adds its last colour.
        if (!curve.Settle()) curves.erase(curves.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

// Tells whether the curve stays. Reverse ends at 0, Once ends at 1, and Loop starts again from 0.
bool GradientBlender::ColorCurve::Settle() {
    if (completionBehaviour == GradientCompletionBehaviour::Reverse) return progress > 0;
    if (progress < 1) return true;
    if (completionBehaviour == GradientCompletionBehaviour::Loop) progress = 0;
    return completionBehaviour != GradientCompletionBehaviour::Once;
}
