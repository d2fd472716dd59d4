// The living picture behind a battle. Its ambient motion follows the battle's speed, and it shudders when a legendary
// hero strikes.
#pragma once

#include <vector>

#include "framework/animation/animator_parameter.h"
#include "game/root/game_behaviour.h"

class Animator;
class ParticleSystem;
struct StageScenery;

class WorldBackground : public GameBehaviour {
public:
    // Makes `node` the background, centred on the field.
    static void Build(Node& node, const StageScenery& scenery);

    void OnBattleSpeedChanged(float speed);
    void OnLegendary(float intensity);

    Ref<Animator> animator;
    AnimatorParameter triggerOnLegendary = "OnLegendary";
    AnimatorParameter intensityParameter = "Intensity";
    std::vector<Ref<ParticleSystem>> particleSystems;
    std::vector<Ref<Animator>> additionalAnimators;

protected:
    void OnInitialize() override;
};
