// Keeps its rectangle on the part of the screen that no notch or system bar covers. Its parent must fill the screen.
#pragma once

#include "engine/math/vector.h"
#include "engine/scene/component.h"

class SafeArea : public Component {
public:
    // The safe part, as fractions of the screen.
    static Rect Anchors();

private:
    void OnEnabled() override { Fit(); }
    void OnUpdate() override { Fit(); }

    void Fit() const;
};
