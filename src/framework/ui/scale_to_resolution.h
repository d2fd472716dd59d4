// Chooses a text's font size from the screen's size in pixels, once, when it starts.
#pragma once

#include "engine/scene/component.h"
#include "framework/values/min_max.h"

class Text;

class ScaleToResolution : public Component {
public:
    MinMaxInt fontSizes;
    // The screens that get the smallest and the largest size.
    MinMaxInt screenWidth;
    MinMaxInt screenHeight;
    // From 0, where only the height counts, to 1, where only the width does.
    float useWidth = 1;
    Ref<Text> text;

private:
    void OnStart() override;
};
