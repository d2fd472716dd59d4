/*
 * Builds the energy button and puts the widget and its animator on the button's own node, with the
 * effects as children, so that switching that node off hides them all.
 */
#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "screens/events/energy_rv_button.h"
#include "ui/kit/kit.h"

UI_EnergyRVButton& AddEnergyRVButton(Node& parent, const Place& place) {
    KitButton& button = Kit::TextButton(parent, "EnergyVideo", place, {"", Tone::Violet, {}, "FREE"});
    Node& node = button.GetNode();
    auto& widget = node.Add<UI_EnergyRVButton>();
    widget.button = button;
    widget.showingBoolParameter = "Show"; // the fade's flag
    // Fade and bump are separate layers, so a bump can play without ending the fade. Their
    // parameters, "Show" and "show", differ only in the capital.
    widget.animator = node.Add<Animator>(
        AnimatorController::Layered({UiMotion::FadeOnFlag(true), UiMotion::OnTrigger("show", UiMotion::Bump())}));
    Node& energy = Kit::Row(*button.body, "Energy", Place::Bottom(56, {16, 0, 16, 18}), 4);
    Kit::Icon(energy, "Video", Kit::Sized(52, 52), Icons::video);
    Kit::Icon(energy, "Icon", Kit::Sized(52, 52), Icons::energy);
    widget.energyTexts.emplace_back(Kit::FitWidth(Kit::Label(energy, "Amount", Kit::Sized(60, 56), "", Theme::label)));
    // The button's own label is empty, and the energy row takes its place.
    if (button.label) button.label->GetNode().SetActive(false);
    widget.rvUsedParticle = Kit::Rays(node, "Used", Place::Center(Vector2(300)), Tone::Violet);
    widget.fillEnergySparkles = Kit::Particles(node, Flourishes::Twinkle(Vector2(200), Tone::Violet)).GetNode();
    return widget;
}
