/*
 * Builds a speech bubble with a two-state animator and fires the trigger that makes it grow, stay
 * and shrink. Setting the text does not show the bubble; that takes a separate SetTrigger call.
 */
#include "screens/widgets/info_pop_up.h"

#include "framework/animation/animator_extension.h"
#include "game/settings/art/color_tag.h"
#include "ui/kit/kit.h"

void InfoPopUp::SetTrigger() {
    AnimatorExtension::SetTrigger(infoPopUp, "Show");
}

void InfoPopUp::SetPopUpText(const std::string& text, std::string_view coloredText, const Color& color) {
    // The coloured part follows directly, so a space between the two has to be in the text.
    infoPopUpText->SetTextNoFormat(text + ColorString(color, coloredText));
}

void InfoPopUp::SetPopUpTextFormat(const std::string& text) {
    infoPopUpText->SetText(text);
}

std::string InfoPopUp::ColorString(const Color& color, std::string_view text) {
    return ColorTag(color, text);
}

InfoPopUp& AddInfoPopUp(Node& parent, std::string name, const Place& place, Vector2 tail) {
    constexpr float stay = 2; // seconds

    auto& popUp = AddRect<InfoPopUp>(parent, std::move(name), place);
    const auto bubble = Kit::SpeechBubble(popUp.GetNode(), "Bubble", Place::Fill().WithPivot(tail), "", tail);
    popUp.infoPopUpText = Kit::Outlet(bubble.text);

    // stay counts from the trigger: the bubble has grown by 0.25 seconds, holds until 2, thus for
    // 1.75 seconds, then shrinks for UiMotion::hideDuration.
    const auto showing = AnimationClip().Scale(
        "Bubble", {{0, 0}, {0.25f, 1, Ease::OutBack}, {stay, 1}, {stay + UiMotion::hideDuration, 0, Ease::InBack}});
    StateMachine machine;
    machine.Add("Hidden", AnimationClip().Scale("Bubble", {{0, 0}}));
    machine.Add("Showing", showing).Then("Hidden");
    // Any includes Showing, so a trigger also restarts a bubble that is up.
    machine.Any().To("Showing", {When::Trigger("Show")});
    popUp.infoPopUp = popUp.GetNode().Add<Animator>(machine);
    return popUp;
}
