// Multiplies any number of timed colour gradients into one colour: the flashes and highlights of squares and units.
#pragma once

#include <optional>
#include <vector>

#include "engine/math/gradient.h"

class GradientBlender {
public:
    // Names a curve for as long as it lasts. The value 0 names none.
    enum class GradientBlenderHandle {};

    NAMED_MEMBER_ENUM(GradientCompletionBehaviour, Once, Loop, Stay, Reverse);

    bool IsBlending() const { return !curves.empty(); }
    const Color& BlendedColor() const { return blendedColor; }

    // The gradient is not copied: it must outlast its curve, as those of the settings do.
    GradientBlenderHandle AddGradient(const Gradient& gradient, float duration, GradientCompletionBehaviour behaviour);
    GradientBlenderHandle AddGradient(Gradient&&, float, GradientCompletionBehaviour) = delete;

    bool RemoveGradient(GradientBlenderHandle handle);
    void RemoveAllGradients() { curves.clear(); }
    void SetBehaviourForCurve(GradientBlenderHandle handle, GradientCompletionBehaviour behaviour,
                              std::optional<float> duration = {});
    void UpdateBlending(float deltaTime);

private:
    struct ColorCurve {
        GradientBlenderHandle handle;
        const Gradient* gradient;
        float duration;
        GradientCompletionBehaviour completionBehaviour;
        float progress = 0;

        // Answers whether the curve goes on.
        bool Settle();
    };

    std::vector<ColorCurve> curves;
    Color blendedColor = Color::White();
    int handlesGiven = 0;
};
