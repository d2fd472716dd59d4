/*
 * Sends bursts of particles from where a reward was won to a target node. UI_Particles picks the
 * emitter by reward type, UI_TargetedParticles sets the target and speed, and
 * ParticleAttractorMove pulls the live particles along in late update. Target and speed belong to
 * the emitter and not to a burst, so firing again also redirects particles still in flight.
 */
#include "ui/shell/ui_particles.h"

#include <cmath>

#include "engine/particles/particle_system.h"
#include "engine/time/time.h"
#include "game/audio/audio_ids.h"
#include "game/audio/audio_settings_asset.h"

void ParticleAttractorMove::MoveEmitter(const Vector3& position) {
    particleSystem->GetNode().SetPosition(position);
}

void ParticleAttractorMove::PlayBurst(int amount, const Vector3& position) {
    MoveEmitter(position);
    // The curve turns the reward into a count, rounded to a whole number: a result of 2.5 emits 3.
    particleSystem->Emit(static_cast<int>(std::round(amountScaler.Evaluate(static_cast<float>(amount)))));
    if (useCurve) maxLifetime = particleSystem->settings.duration;
}

void ParticleAttractorMove::PlayOverTime(int amount, const Vector3& position) {
    MoveEmitter(position);
    // Here the scaled amount is a rate, so it stays unrounded.
    particleSystem->settings.rate = amountScaler.Evaluate(static_cast<float>(amount));
    particleSystem->Play();
    if (useCurve) maxLifetime = particleSystem->settings.duration;
}

void ParticleAttractorMove::Play() {
    particleSystem->Play();
}

void ParticleAttractorMove::OnLateUpdate() {
    if (particleSystem && particleSystem->IsPlaying()) Attract(Time::Delta());
}

// The system's own buffer is read and written in place, so nothing is copied or allocated.
void ParticleAttractorMove::Attract(float seconds) {
    const std::span<Particle> live = particleSystem->Particles();
    numParticlesAlive = static_cast<int>(live.size());
    const float baseStep = speed * seconds;
    const float baseLoss = lifetimeLossOnTarget * seconds;
    for (Particle& particle : live) {
        float step = baseStep;
        float loss = baseLoss;
        if (useCurve && maxLifetime > 0) {
            // The curve is read by age from 0 to 1: with maxLifetime 2.8 and 2.1 left, at 1 - 0.75
            // = 0.25. The min keeps the age at 0 for a particle that has more life left than
            // maxLifetime.
            const float factor = movementCurve.Evaluate(1 - std::min(particle.remainingLifetime / maxLifetime, 1.f));
            step *= factor;
            loss *= factor;
        }
        // A particle already set to 0 is passed over, so its arrival is announced once.
        if (!target || particle.remainingLifetime <= 0) continue;

        const Vector3 goal = target->Position();
        const Vector3 toGoal = goal - particle.position;
        const float distance = glm::length(toGoal);
        // Landing on the goal when it is within one step prevents overshooting, and also avoids
        // dividing by a distance of 0.
        particle.position = distance <= step ? goal : particle.position + toGoal * (step / distance);
        if (glm::distance(particle.position, goal) < targetDistance) {
            particle.remainingLifetime -= loss;
            // The system ages it by the frame after this, and must not end it unheard.
            if (particle.remainingLifetime <= seconds) {
                // With frames of 0.02 s, a particle with 0.015 left ends here and is announced.
                particle.remainingLifetime = 0;
                onTargetReached.Invoke();
            }
        }
    }
}

void UI_TargetedParticles::Fire(int amount, const Vector3& start, Node& target, std::optional<float> speed) {
    amountToFire = amount;
    seeker->SetTarget(&target);
    seeker->speed = speed.value_or(fallbackSpeed);
    seeker->PlayBurst(amount, start);
}

void UI_TargetedParticles::FireAgain() {
    // Repeats the amount of the last Fire; without a target nothing is emitted.
    if (seeker->Target()) seeker->PlayBurst(amountToFire, GetNode().Position());
}

void UI_Particles::OnInitialize() {
    for (UI_TargetedParticles* emitter :
         {mediumCurrency.Get(), hardCurrency.Get(), battlePassExperience.Get(), eventEnergy.Get()}) {
        if (emitter) emitter->Initialize(*this);
    }
}

void UI_Particles::Fire(RewardType type, Node* source, Node& target, int amount, std::optional<float> speed) {
    if (!source) return;
    Ref<UI_TargetedParticles> emitter;
    switch (type) {
        case RewardType::Currency_Medium:
            emitter = mediumCurrency;
            break;
        case RewardType::Currency_Hard:
            emitter = hardCurrency;
            break;
        case RewardType::BattlePassExperience:
            emitter = battlePassExperience;
            break;
        default:
            // Leaves the method altogether, so a type with no case here makes no sound either,
            // whereas a listed type whose emitter is unset still plays it.
            return;
    }
    if (emitter) emitter->Fire(amount, source->Position(), target, speed);
    AudioSamplesExtension::Play(AudioSettings().ui.currencyEarn);
}
