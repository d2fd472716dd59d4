/*
 * Builds the scenery of a background: a picture, optional clouds, a drifter, motes and the state
 * machine that shakes them. They all hang under one `Scenery` node, which the shudder moves as a
 * whole. The clouds, the drifter and the motes are entered in the background's lists, through
 * which the battle speed reaches them. The shuddering animator is kept apart in `animator`, which
 * OnBattleSpeedChanged doesn't touch.
 */
#include "battle/stage/world_background.h"
#include "engine/animation/animator.h"
#include "engine/animation/state_machine.h"
#include "engine/particles/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"
#include "game/settings/art/world_settings.h"

namespace {

constexpr float offScreen = 13; // world units from the middle

SpriteRenderer& AddPicture(Node& parent, std::string name, const Sprite& sprite) {
    Node& node = parent.AddChild(std::move(name));
    // WorldStage::PrerenderBackground draws this layer alone, so a picture on another one would be
    // missing from the texture.
    node.SetLayer(Layers::background);
    auto& picture = node.Add<SpriteRenderer>(sprite);
    picture.sortingLayer = SortingLayers::background;
    return picture;
}

// Goes from left to right for ever, beginning at `startX`, and waits out of sight between crossings.
AnimationClip Crossing(float startX, float speed, float pause, float bob) {
    // Needs a speed above zero and a `startX` between the two edges. From 2 at a speed of 0.22,
    // the right edge is (13 - 2) / 0.22 = 50 seconds away.
    const float leaves = (offScreen - startX) / speed;
    // The whole width plus the pause: 26 / 0.22 + 1, about 119 seconds. After the jump to the left
    // edge this leaves (13 + 2) / 0.22, about 68 seconds, to get back to `startX`, so the speed is
    // the same on both stretches and the loop closes smoothly.
    const float lap = 2 * offScreen / speed + pause;
    // The jump from right to left happens while out of sight. The path climbs to `bob` on the
    // right and comes in at -`bob` on the left, so it is at 0 again when it reaches `startX`.
    return AnimationClip()
        .Move("", {{0, {startX, 0}},
                   {leaves, {offScreen, bob}, Ease::Linear},
                   {leaves + pause, {offScreen, bob}},
                   {leaves + pause + 0.001f, {-offScreen, -bob}, Ease::Step},
                   {lap, {startX, 0}, Ease::Linear}})
        .Loop();
}

void SendAcross(WorldBackground& background, Node& node, float height, const AnimationClip& crossing) {
    node.SetLocalPosition({0, height, 0});
    background.additionalAnimators.emplace_back(node.Add<Animator>(crossing));
}

void AddClouds(WorldBackground& background, Node& parent, const Color& color) {
    struct Cloud {
        float startX, height, scale, speed;
    };
    // The laps differ, at about 119 and 77 seconds, so the clouds keep changing their distance
    // from each other.
    for (const Cloud& cloud : {Cloud{2, 15.6f, 0.8f, 0.22f}, Cloud{-6, 19.5f, 1.1f, 0.34f}}) {
        SpriteRenderer& picture = AddPicture(parent, "Cloud", Sprite("worlds/shared/cloud"));
        picture.color = color.WithAlpha(0.75f);
        picture.GetNode().SetLocalScale(cloud.scale);
        SendAcross(background, picture.GetNode(), cloud.height, Crossing(cloud.startX, cloud.speed, 1, 0));
    }
}

ParticleSystem& AddMotes(Node& parent, const StageScenery::Motes& motes) {
    // Six motes a second that live 4 to 7 seconds make about 33 at a time. Prewarming has them
    // there from the first frame, and the alpha, zero at both ends of a life, hides their coming
    // and going.
    ParticleSystem& particles =
        AddParticles(parent, {.name = "Motes",
                              .sprites = {motes.sprite},
                              .additive = motes.glows,
                              .looping = true,
                              .prewarm = true,
                              .duration = 7,
                              .rate = 6,
                              .shape = {.kind = ParticleShape::Kind::Box, .spread = 30, .scale = {20, 40, 1}},
                              .lifetime = {4, 7},
                              .speed = {0.6f * motes.rise, 1.4f * motes.rise},
                              .size = {0.6f * motes.size, motes.size},
                              .rotation = {0, 360},
                              .spin = {-90, 90},
                              .color = motes.color,
                              .sway = 0.5f,
                              .swayFrequency = 0.3f,
                              .alphaOverLife = {{{0, 0}, {0.2f, 0.9f}, {0.8f, 0.9f}, {1, 0}}}});
    particles.GetNode().SetLayer(Layers::background);
    particles.SetSorting(SortingLayers::background, 0);
    return particles;
}

// The picture is half a unit wider than the view on each side, which bounds `reach`.
AnimationClip Shudder(float reach, const Color& gloom) {
    // The first swing is the widest, so no offset exceeds `reach`: with 0.3 the scenery goes to
    // 0.3, then -0.21, then 0.12 sideways. Both tracks end where they began, at zero and white,
    // because `Idle` has no clip to put the picture back. The node names must match those given in
    // Build.
    return AnimationClip()
        .Move("Scenery", {{0, {0, 0}},
                          {0.06f, {reach, -reach}},
                          {0.16f, {-0.7f * reach, 0.6f * reach}},
                          {0.28f, {0.4f * reach, -0.3f * reach}},
                          {0.45f, {0, 0}}})
        .Tint("Picture", {{0, Color::White()}, {0.1f, gloom}, {0.8f, Color::White()}});
}

StateMachine LegendaryStates(const WorldBackground& background) {
    const When struck = When::Trigger(background.triggerOnLegendary);
    StateMachine machine;
    machine.Add("Idle");
    machine.Add("Tremor", Shudder(0.12f, Color::Hex(0xd8ccec))).Then("Idle");
    machine.Add("Quake", Shudder(0.3f, Color::Hex(0x9484c4))).Then("Idle");
    // An intensity of 0.5 gives the tremor, and 1 or more the quake. The quake asks for the
    // trigger alone, so it has to stand after the narrower condition.
    machine.Any().To("Tremor", {struck, When::Less(background.intensityParameter, 1)}).To("Quake", {struck});
    return machine;
}

} // namespace

void WorldBackground::Build(Node& node, const StageScenery& scenery) {
    node.SetName("World Background");
    auto& background = node.Add<WorldBackground>();
    Node& content = node.AddChild("Scenery");
    // The picture has no transparency, and covers the view however it shudders.
    AddPicture(content, "Picture", scenery.picture).blend = BlendMode::Opaque;
    if (scenery.clouds) AddClouds(background, content, *scenery.clouds);
    // The drifter reaches the right edge after 24 / 1.1, about 22 seconds, and then stays away for
    // 14.
    SendAcross(background, AddPicture(content, "Drifter", scenery.drifter).GetNode(), 13.4f,
               Crossing(-11, 1.1f, 14, 0.8f));
    background.particleSystems.emplace_back(AddMotes(content, scenery.motes));
    background.animator = node.Add<Animator>(LegendaryStates(background));
}
