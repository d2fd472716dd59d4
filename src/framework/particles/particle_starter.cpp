/*
 * Turns burst requests into sequences that emit over time, while requests with a position wait in
 * a list for the next update.
 */
#include "framework/particles/particle_starter.h"

#include "engine/scene/node.h"

void ParticleStarter::Burst(int amount) {
    StartSequence(Emit(amount < 0 ? system->settings.maxParticles : amount));
}

void ParticleStarter::Burst(const Component& component) {
    Burst(component.GetNode().Position());
}

void ParticleStarter::Burst(const Collision& collision) {
    collision.contacts.empty() ? Burst(*collision.collider) : Burst(collision.contacts.front());
}

void ParticleStarter::OnUpdate() {
    // The list is emptied before the loop, so a burst requested meanwhile waits for the next
    // update and cannot disturb the iteration.
    for (const Vector3& position : std::exchange(bursts, {})) {
        system->GetNode().SetPosition(position);
        justPlay ? system->Play() : Burst();
    }
}

Sequence ParticleStarter::Emit(int amount) {
    if (HasEmitArray()) {
        // Iterates over a copy, because `emitBursts` may change while the sequence waits.
        for (const DelayedBurst burst : std::vector(emitBursts)) {
            if (burst.delay >= -0.1f) co_await Seconds(burst.delay);
            system->Emit(burst.emit);
        }
    } else if (betweenDelay > -1) {
        for (; amount > 0; --amount) {
            system->Emit(1);
            co_await Seconds(betweenDelay);
        }
    } else {
        system->Emit(amount);
    }
}
