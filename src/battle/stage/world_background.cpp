/*
 * Passes the battle speed on to the ambient particles and animators, and the strikes of legendary
 * heroes on to the main animator.
 */
#include "battle/stage/world_background.h"

#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "framework/animation/animator_extension.h"
#include "game/player/player_controller.h"

void WorldBackground::OnInitialize() {
    Player().onBattleSpeedChanged.AddListener(this, &WorldBackground::OnBattleSpeedChanged);
}

void WorldBackground::OnBattleSpeedChanged(float speed) {
    for (const Ref<ParticleSystem>& particles : particleSystems) particles->SetSimulationSpeed(speed);
    for (const Ref<Animator>& ambient : additionalAnimators) ambient->SetSpeed(speed);
}

void WorldBackground::OnLegendary(float intensity) {
    // The intensity goes in before the trigger, because the transition that the trigger sets off
    // compares it with 1.
    AnimatorExtension::SetFloat(animator, intensityParameter, intensity);
    AnimatorExtension::SetTrigger(animator, triggerOnLegendary);
}
