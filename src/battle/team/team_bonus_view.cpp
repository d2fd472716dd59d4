/*
 * Builds the banner templates and the nodes on which they are planted. Registration stores one
 * builder per emblem; when run, it assembles shadow, pole, cloth, particles and animator under one
 * node. The clips find the pieces by node name, so "Standard", "Shadow" and "Cloth" must match
 * between `BannerStates` and `BuildBanner`.
 */
#include "battle/team/team_bonus_controller.h"
#include "battle/team/team_bonus_visual.h"
#include "battle/view/sprite_sorter.h"
#include "engine/animation/animator.h"
#include "engine/animation/state_machine.h"
#include "engine/assets/assets.h"
#include "engine/particles/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "ui/kit/theme.h"

namespace {

// It falls from above the screen, quivers in the ground, and then stirs in the wind.
StateMachine BannerStates() {
    // Seconds from the trigger until the pole hits the ground. The later keys are fixed times, so
    // this has to stay below 0.38, the next key of the rotation.
    constexpr float impact = 0.3f;
    StateMachine machine;
    // Switching off the pole hides the cloth too, which is its child. The particles are not part
    // of the clips; `TeamBonusVisual` switches them.
    machine.Add("Hidden", AnimationClip().Active("Standard", {{0, false}}).Active("Shadow", {{0, false}}))
        .To("Landing", {When::Trigger("Spawn")});
    machine
        .Add("Landing", AnimationClip()
                            .Move("Standard", {{0, {0, 20}}, {impact, {0, 0}, Ease::In}})
                            .Scale("Shadow", {{0, 0}, {impact, 1}})
                            .Stretch("Cloth", {{impact, {1, 0.6f}}, {0.4f, {0.9f, 1.15f}}, {0.6f, {1, 1}}})
                            .Rotate("Standard", {{impact, 0}, {0.38f, 6}, {0.5f, -4}, {0.62f, 2}, {0.75f, 0}}))
        .Then("Flying");
    // Starts and ends at 0 degrees, so the three-second loop repeats without a jump.
    machine.Add("Flying", AnimationClip().Rotate("Cloth", {{0, 0}, {0.8f, 2.5f}, {2.2f, -2.5f}, {3, 0}}).Loop());
    return machine;
}

Node& AddBannerPiece(Node& parent, std::string name, const std::string& sprite) {
    Node& node = parent.AddChild(std::move(name));
    node.Add<SpriteRenderer>(Sprite("battle/banners/" + sprite));
    return node;
}

void BuildBanner(Node& node, const std::string& emblem, const Color& glow) {
    // Built with the first banner and shared by the later ones.
    static const AnimatorController motion(BannerStates());

    auto& sorter = node.Add<SpriteSorter>();
    sorter.target = node.Add<SortingGroup>();
    sorter.SetSortingLayerID(SortingLayers::gameplay);

    AddBannerPiece(node, "Shadow", "shadow");
    Node& standard = AddBannerPiece(node, "Standard", "pole");
    // As a child of the pole the cloth falls and tilts with it, and adds its own stretch and sway
    // on top.
    AddBannerPiece(standard, "Cloth", emblem).SetLocalPosition({0, 2.75f, 0});

    auto& visual = node.Add<TeamBonusVisual>();
    // `Restart` uses the animator, the default state and the particles as soon as the banner
    // initializes, so all three must be set by then. The spawn parameter keeps its default,
    // "Spawn", which is the trigger that leaves "Hidden".
    visual.animator = node.Add<Animator>(motion);
    visual.defaultAnimationParameter = "Hidden";
    visual.particles = AddParticles(node, {.sprites = {"worlds/shared/twinkle"},
                                           .looping = true,
                                           .rate = 4,
                                           .shape = {.radius = 1.1f, .position = {0, 1.5f, 0}},
                                           .lifetime = {0.7f, 1.2f},
                                           .size = {0.3f, 0.6f},
                                           .color = glow,
                                           .gravity = -0.8f,
                                           .sizeOverLife = AnimationCurve::Polyline({{0, 0}, {0.3f, 1}, {1, 0}})})
                           .GetNode();
}

} // namespace

void RegisterTeamBonusVisuals() {
    const std::pair<std::string, Tone> banners[] = {
        {"crown", Tone::Gold}, {"anchor", Tone::Red}, {"snowflake", Tone::Blue}};
    for (const auto& banner : banners) {
        // The pair is captured by value because the array is local and the builder can run after
        // this function has returned. Its text serves twice: "crown" gives the asset id
        // "banners/crown" and the sprite "battle/banners/crown".
        Assets::Register("banners/" + banner.first,
                         [banner](Node& node) { BuildBanner(node, banner.first, Theme::Light(banner.second)); });
    }
}

TeamBonusController& BuildTeamBonuses(Node& parent) {
    Node& node = parent.AddChild("TeamBonuses");
    auto& controller = node.Add<TeamBonusController>();
    controller.fieldBoostSocket = node.AddChild("Player");
    // Only the sign matters for long: `PlaceSocket` reads it to tell the sides apart and then
    // overwrites the position.
    controller.fieldBoostSocket->SetLocalPosition({-1, 0, 0});
    controller.enemyFieldBoostSocket = node.AddChild("Enemy");
    controller.enemyFieldBoostSocket->SetLocalPosition({1, 0, 0});
    return controller;
}
