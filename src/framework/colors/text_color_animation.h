// A text outlet that fades its colour along a gradient whenever its text is set.
#pragma once

#include "engine/math/gradient.h"
#include "framework/text/set_text_core.h"

class TextColorAnimation : public SetTextEvent {
public:
    void SetTextNoFormat(const std::string& text) override;

    // Ends the fade on a transparent colour.
    void HideNow();
    void Restart();

    Gradient colorOverTime;
    float fadeTime = 1; // seconds
    bool hideOnAwake = false;
    bool hideWhenDone = false;
    Event<> whenDone;

protected:
    void OnCreated() override;
    void OnDisabled() override;

private:
    Sequence Fade();

    SequenceHandle animation;
};
