/*
 * Plays a colour fade whenever the text is set. One handle holds the running fade, and a new text,
 * a hide or a restart stops it first, so that two fades do not write the colour in turn.
 */
#include "framework/colors/text_color_animation.h"

#include "engine/scene/node.h"
#include "engine/time/time.h"

void TextColorAnimation::SetTextNoFormat(const std::string& text) {
    SetTextEvent::SetTextNoFormat(text);
    animation.Stop();
    animation = StartSequence(Fade());
}

void TextColorAnimation::HideNow() {
    animation.Stop();
    SetColor(Color::Clear());
}

void TextColorAnimation::Restart() {
    animation.Stop();
    hideOnAwake ? HideNow() : GetNode().SetActive(true);
}

void TextColorAnimation::OnCreated() {
    if (hideOnAwake) HideNow();
}

void TextColorAnimation::OnDisabled() {
    if (hideWhenDone) GetNode().SetActive(false);
}

Sequence TextColorAnimation::Fade() {
    for (float t = 0; t < fadeTime;) {
        t += Time::Delta();
        SetColor(colorOverTime.Evaluate(Math::InverseLerp(0, fadeTime, t)));
        co_await NextFrame();
    }
    // A fadeTime of zero skips the loop and comes straight to this final colour.
    SetColor(colorOverTime.Evaluate(1));
    // Listeners are told before the node is switched off.
    whenDone.Invoke();
    if (hideWhenDone) GetNode().SetActive(false);
}
