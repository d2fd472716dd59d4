// The badge beside a unit's health bar that shows while its trait acts, with the trait's count from two on, and a
// burst each time the trait acts.
#pragma once

#include "battle/presentation/particle_type.h"
#include "engine/scene/node.h"

class Image;
class SetTextCore;
class Sprite;

class TraitIcon : public Component {
public:
    // Hides the badge until there is a count.
    void SetTrait(const Sprite& picture);
    void HandleOnTraitActive(int count);

    // The burst waits on the game's root, so that it still plays when the badge has just been hidden.
    void FireParticleDelayed();
    void FireParticle();

    // Set by the template.
    Ref<Image> icon;
    Ref<SetTextCore> countText;
    Ref<Node> particleTransform; // none plays no burst
    ParticleType traitActivateParticle = ParticleType::Level;
    float particleFireDelay = 0.05f; // seconds
};
