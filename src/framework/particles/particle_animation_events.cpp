/*
 * Lets an animation clip raise events by index, or spawn, play and stop particle systems directly.
 */
#include "framework/particles/particle_animation_events.h"

#include "engine/particles/particle_system.h"
#include "framework/logging/dev_log.h"

namespace {

void SpawnCopy(const ParticleSystem& model, Node& parent) {
    // The definition's own order is taken out, leaving the base that the model was given: 12 with
    // 2 in its settings passes on 10.
    const int baseOrder = model.sortingOrder - model.settings.sortingOrder;
    AddParticles(parent, model.settings).SetSorting(model.sortingLayer, baseOrder);
}

} // namespace

void ParticleAnimationEvents::ParticleEvent(int index) {
    if (index < 0 || index >= std::ssize(events)) {
        DevLog::LogError(this, "", "[ParticleAnimationEvents] Index out of range");
        return;
    }
    // The check above covers only `events`. If `parameters` has shrunk since UpdateEventList, at()
    // throws instead of reading past the end.
    events[index].Invoke(parameters.at(index));
}

void ParticleAnimationEvent::SpawnParticle() {
    SpawnCopy(*particleSystem, *spawnPosition);
}

void ParticleAnimationEvent::PlayParticle() {
    particleSystem->Play();
}

void ParticleAnimationEvent::StopParticle() {
    particleSystem->Stop();
}

void ParticleAnimationEventMultiple::SpawnParticle(int index) {
    SpawnCopy(*particleSystem.at(index), *spawnPosition);
}

void ParticleAnimationEventMultiple::PlayParticle(int index) {
    particleSystem.at(index)->Play();
}

void ParticleAnimationEventMultiple::StopParticle(int index) {
    particleSystem.at(index)->Stop();
}
