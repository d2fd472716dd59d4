// The badge beside a unit's health bar that shows while its trait acts, with the trait's count from two on, and a
// burst each time the trait acts. The damage pop-ups wear one too, with no count.
#pragma once

#include "battle/presentation/particle_type.h"
#include "engine/scene/node.h"
#include "framework/events/typed_events.h"

class Image;
class SetTextCore;
class TraitColorScheme;
struct BaseTraitSettings;
struct GameSettings;

class TraitIcon : public Component {
public:
    void Initialize(const GameSettings& settings);

    // Hides the badge until the counter, when there is one, tells of a count; the badge takes the trait's colours.
    void SetTrait(const BaseTraitSettings& settings, IntEvent* counter);
    void HandleOnTraitActive(int count);

    // The burst waits on the game's root, so that it still plays when the badge has just been hidden.
    void FireParticleDelayed();
    void FireParticle();

    // Set by the template.
    Ref<TraitColorScheme> colorScheme;
    Ref<Image> icon;
    Ref<SetTextCore> countText;  // reads "{0}x"
    Ref<Node> particleTransform; // none plays no burst
    ParticleType traitActivateParticle = ParticleType::Level;
    float particleFireDelay = 0.05f; // seconds
};
