#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "screens/events/energy_rv_button.h"
#include "ui/kit/kit.h"

UI_EnergyRVButton& AddEnergyRVButton(Node& parent, const Place& place) {
    KitButton& button = Kit::TextButton(parent, "EnergyVideo", place, {"", Tone::Violet, Icons::video, "FREE"});
    Node& node = button.GetNode();
    auto& widget = node.Add<UI_EnergyRVButton>();
    widget.button = button;
    widget.showingBoolParameter = "Show"; // the fade's flag
    widget.animator = node.Add<Animator>(
        AnimatorController::Layered({UiMotion::FadeOnFlag(true), UiMotion::OnTrigger("show", UiMotion::Bump())}));
    Node& energy = Kit::Row(node, "Energy", Place::Fill(Margins::Sides(20)), Theme::smallGap);
    Kit::Icon(energy, "Icon", Kit::Sized(70, 70), Icons::energy);
    widget.energyTexts.emplace_back(Kit::Label(energy, "Amount", Kit::Sized(90, 70), "", Theme::label));
    if (button.label) button.label->GetNode().SetActive(false);
    widget.rvUsedParticle = Kit::Rays(node, "Used", Place::Center(Vector2(300)), Tone::Violet);
    widget.fillEnergySparkles = Kit::Particles(node, Flourishes::Twinkle(Vector2(200), Tone::Violet)).GetNode();
    return widget;
}
