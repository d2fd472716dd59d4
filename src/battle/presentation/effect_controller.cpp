#include "battle/presentation/effect_controller.h"

#include <fmt/format.h>

#include "engine/particles/particle_system.h"
#include "engine/time/time.h"
#include "game/player/player_controller.h"

void ComplexBurstParticle::Play(ComplexBurstParticleStarter& starter, Node& at) {
    controller = starter;
    target = at;
    currentLifeTime = lifeTime;
    GetNode().SetPosition(at.Position());
    ShowParticles(true);
}

void ComplexBurstParticle::Deactivate() {
    if (controller) controller->Deactivate(*this);
}

void ComplexBurstParticle::OnLateUpdate() {
    if (!controller) return;
    const float battleSpeed = controller->Player().BattleSpeed();
    if (mainParticleSystem->SimulationSpeed() != battleSpeed) mainParticleSystem->SetSimulationSpeed(battleSpeed);

    currentLifeTime -= Time::Delta() * battleSpeed;
    if ((useLifeTime && currentLifeTime <= 0) || (followTarget && !target)) {
        Deactivate();
    } else if (followTarget) {
        GetNode().SetPosition(target->Position());
    }
}

ParticleHandle ComplexBurstParticleStarter::Queue(Node* target) {
    if (!target) return nullptr;
    ComplexBurstParticle& particle = Activate();
    particle.Play(*this, *target);
    return ParticleHandle(particle);
}

void ComplexBurstParticleStarter::Preload() {
    if (!std::exchange(isPreloaded, true)) Deactivate(Activate());
}

void EffectController::OnInitialize() {
    for (const auto& [type, starter] : particleDictionary) starter->Initialize(*this);
}

void EffectController::AddStarter(ParticleType type, Template effect) {
    auto& starter = GetNode().AddChild(EnumName(type)).Add<ComplexBurstParticleStarter>();
    starter.prefab = std::move(effect);
    particleDictionary[type] = starter;
}

ComplexBurstParticleStarter* EffectController::GetParticleStarter(ParticleType type) const {
    if (type == ParticleType::None) return nullptr;
    const auto found = particleDictionary.find(type);
    if (found != particleDictionary.end()) return found->second.Get();
    Log::Warning(fmt::format("Particle Starter {0} was not found", EnumName(type)));
    return nullptr;
}

ParticleHandle EffectController::PlayBurst(ParticleType type, Node* position) {
    ComplexBurstParticleStarter* starter = GetParticleStarter(type);
    return starter ? starter->Queue(position) : nullptr;
}

void EffectController::PreloadEffect(ParticleType type) {
    if (particleDictionary.contains(type)) GetParticleStarter(type)->Preload();
}
