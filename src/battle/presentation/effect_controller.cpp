/*
 * Turns a request for an effect into either one particle of a shared system or a whole pooled
 * effect that runs by itself. The controller maps types to starters when it is initialized, so a
 * starter added to its lists later cannot be found; PlayBurst looks the starter up and passes the
 * request to one of its Queue overloads. Burst starters keep the request and emit it in
 * HandleBurst, while complex starters activate a ComplexBurstParticle at once, which counts down,
 * follows its target and goes back through its starter. Both kinds hold a set of users that
 * decides when their reference is loaded and released.
 */
#include "battle/presentation/effect_controller.h"

#include <stdexcept>

#include <fmt/format.h>

#include "battle/presentation/particle_pools.h"
#include "engine/assets/assets.h"
#include "engine/particles/particle_system.h"
#include "engine/time/time.h"
#include "game/player/player_controller.h"

// Instances are reused, so the countdown and the stop flag are reset here before anything plays.
// Only the direct children take over the target's scale, not the nodes below them.
void ComplexBurstParticle::Initialize(ComplexBurstParticleStarter& starter, Node& followed,
                                      const Vector3& sortingPosition) {
    controller = starter;
    currentLifeTime = lifeTime;
    stoppedParticle = false;
    isInitialized = true;
    if (followRotation) GetNode().SetRotation(followed.Rotation());
    if (inheritTargetScale) {
        const Vector3 scale = followed.WorldScale();
        GetNode().SetLocalScale(scale);
        for (Node* child : GetNode().Children()) child->SetLocalScale(scale);
    }
    target = followed;
    if (optionalParticleSorter) optionalParticleSorter->UpdateSortingOrder(sortingPosition);
    GameBehaviour::Initialize(starter);
    Player().onBattleSpeedChanged.AddLazyListener(this, &ComplexBurstParticle::SetBattleSpeed);
    // The listener hears later changes only, so the current speed is applied by hand.
    SetBattleSpeed(Player().BattleSpeed());
    // An earlier user may have hidden the node with ShowParticles(false).
    ShowParticles(true);
    if (mainParticleSystem) mainParticleSystem->Play();
}

// The speed drives both the countdown and the simulation, which keeps the two in step.
void ComplexBurstParticle::SetBattleSpeed(float speed) {
    battleSpeed = speed;
    if (mainParticleSystem) mainParticleSystem->SetSimulationSpeed(speed); // and its sub-emitters
}

void ComplexBurstParticle::Deactivate() {
    if (controller) controller->Deactivate(*this);
}

// Runs late, so that the target's movement in this frame's updates is already in its position.
// After a Deactivate it returns at once, since the instance then belongs to the pool again.
void ComplexBurstParticle::OnLateUpdate() {
    if (!isInitialized) return;
    if (useLifeTime) {
        // With a lifeTime of 1, a stopParticleTime of 0.5 and a speed of 2, the emission stops
        // after 0.25 seconds and the effect ends after 0.5.
        currentLifeTime -= Time::Delta() * battleSpeed;
        if (stopParticleInLifeTime && !stoppedParticle && currentLifeTime <= stopParticleTime) {
            stoppedParticle = true;
            if (mainParticleSystem) mainParticleSystem->Stop();
        }
        if (currentLifeTime <= 0) {
            Deactivate();
            return;
        }
    }
    if (!followTarget) return;
    if (!target || target->IsDoomed()) {
        Deactivate();
        return;
    }
    GetNode().SetPosition(target->Position());
    if (followRotation) GetNode().SetRotation(target->Rotation());
}

// Burst starters.

void BurstParticleStarter::OnCreated() {
    // A control that is set before creation counts as authored. OnLoaded asks for this flag later.
    hasAuthoredSystem = hasAuthoredSystem || static_cast<bool>(control);
    ParticleEffectStarter<QueuedBurst>::OnCreated();
}

void BurstParticleStarter::SetAuthoredSystem(ParticleSystem& system) {
    hasAuthoredSystem = true;
    control = system;
    effectTransform = system.GetNode();
    particleBrain = ParticleBrain(control);
    particleBrain.SetupForBursting();
    SetBattleSpeed(battleSpeed);
    // Bursts may have been queued before the system arrived; without any, the starter has nothing
    // to update.
    SetEnabled(PendingBursts() > 0);
}

ParticleHandle BurstParticleStarter::Queue(Node* target) {
    return target ? Queue(target, Vector3()) : nullptr;
}

// Copies the target's pose now, so the burst appears where the target stood at the call, even if
// it moves or is destroyed before the emission.
ParticleHandle BurstParticleStarter::Queue(Node* target, const Vector3& sortingPosition) {
    if (!target) return nullptr;
    Queue(ParticleEmitParameters{.sortingPosition = sortingPosition,
                                 .position = target->Position(),
                                 .rotation = target->Rotation(),
                                 .scale = target->LocalScale()});
    return nullptr;
}

ParticleHandle BurstParticleStarter::Queue(const ParticleEmitParameters& parameters) {
    ParticleEffectStarter<QueuedBurst>::Queue(QueuedBurst{parameters});
    return nullptr;
}

// Expects control to be set. emitParams is shared by all bursts, so each field used here is
// written anew.
void BurstParticleStarter::HandleBurst(const QueuedBurst& burst) {
    const ParticleEmitParameters& parameters = burst.parameters;
    emitParams.position = parameters.position;
    emitParams.rotation = Math::ToEuler(parameters.rotation);
    emitParams.scale = parameters.scale;
    if (parameters.overrideVelocity) {
        // For a rotation about z alone this turns the velocity by the opposite angle: at 30
        // degrees, -60 and 30 make -30, so (1, 0, 0) becomes about (0.87, -0.5, 0).
        const Quaternion turn = Math::AngleAxis(-2 * emitParams.rotation.z, {0, 0, 1}) * parameters.rotation;
        emitParams.velocity = turn * parameters.velocity;
    } else {
        // Without the reset, the velocity of an earlier burst would carry over to this one.
        emitParams.velocity.reset();
    }
    control->Emit(emitParams, 1);
}

void BurstParticleStarter::RegisterUser(IEffectUser& user) {
    users.insert(&user);
    if (IsLoaded() || isLoading || !reference) return;
    // Set before the load starts, because a load may complete at once and clear it again.
    isLoading = true;
    reference.InstantiateAsync(&GetNode()).Then(this, [this](ParticleSystem* loaded) { OnLoaded(loaded); });
}

void BurstParticleStarter::OnLoaded(ParticleSystem* loaded) {
    // Cleared even when the load failed, so that the next registration tries again.
    isLoading = false;
    if (!loaded) return;
    // The last user may have left during the load, when ReleaseLoaded found nothing to release
    // yet.
    if (users.empty()) return ReleaseLoaded();
    // A starter that was authored without a system of its own does not take one from its load.
    if (!hasAuthoredSystem) {
        SetEnabled(false);
        return;
    }
    control = loaded;
    effectTransform = loaded->GetNode();
    particleBrain = ParticleBrain(control);
    particleBrain.SetupForBursting();
    SetBattleSpeed(battleSpeed);
    Queue(ParticleEmitParameters{.position = Vector3(999)}); // primes the system far off screen
}

void BurstParticleStarter::UnRegisterUser(IEffectUser& user) {
    // Someone who was not registered erases nothing and so cannot cause a release.
    if (users.erase(&user) != 0 && users.empty()) ReleaseLoaded();
}

void BurstParticleStarter::ReleaseLoaded() {
    if (!reference.IsLoaded()) return;
    // An authored system stays in use; just the loaded instance is let go, before it is released.
    if (control == reference.GetComponent()) control = nullptr;
    reference.ReleaseInstance();
}

void BurstParticleStarter::SetBattleSpeed(float speed) {
    // Kept even without a system, for the one that is set or loaded later.
    battleSpeed = speed;
    if (control) control->SetSimulationSpeed(speed);
}

// Complex starters.

ComplexBurstParticle* ComplexBurstParticleStarter::Take(Node& target, const Vector3& sortingPosition) {
    if (!IsLoaded()) return nullptr;
    ComplexBurstParticle& particle = Activate();
    // Placed before Initialize, which starts the particles.
    particle.GetNode().SetPosition(target.Position());
    particle.Initialize(*this, target, sortingPosition);
    return &particle;
}

ParticleHandle ComplexBurstParticleStarter::Queue(Node* target) {
    if (!target) return nullptr;
    return Queue(target, target->Position());
}

ParticleHandle ComplexBurstParticleStarter::Queue(Node* target, const Vector3& sortingPosition) {
    if (!target) return nullptr;
    ComplexBurstParticle* particle = Take(*target, sortingPosition);
    return particle ? ParticleHandle(*particle) : nullptr;
}

ParticleHandle ComplexBurstParticleStarter::Queue(const ParticleEmitParameters& parameters) {
    if (!IsLoaded()) return nullptr;
    ComplexBurstParticle& particle = Activate();
    Node& node = particle.GetNode();
    node.SetPosition(parameters.position);
    // Four zeros are no rotation, so the identity, with its 1 in front, takes their place.
    node.SetRotation(parameters.rotation == Quaternion(0, 0, 0, 0) ? Quaternion(1, 0, 0, 0) : parameters.rotation);
    node.SetLocalScale(parameters.scale);
    // The effect follows its own node: one with followTarget stays where it is, and no other
    // node's end can stop it.
    particle.Initialize(*this, node, parameters.sortingPosition);
    return ParticleHandle(particle);
}

void ComplexBurstParticleStarter::RegisterUser(IEffectUser& user) {
    users.insert(&user);
    // An authored prefab counts as loaded, so the reference is left alone.
    if (IsLoaded() || isLoading || !reference) return;
    isLoading = true;
    // The loaded effect stays hidden: the pool makes its own from the same template.
    reference.LoadAssetAsync().Then(this, [this](ComplexBurstParticle* loaded) {
        isLoading = false;
        if (!loaded) return;
        prefab = Assets::Find(reference.Asset());
        if (users.empty()) ReleaseLoaded();
    });
}

void ComplexBurstParticleStarter::UnRegisterUser(IEffectUser& user) {
    if (users.erase(&user) != 0 && users.empty()) ReleaseLoaded();
}

void ComplexBurstParticleStarter::ReleaseLoaded() {
    // Also keeps an authored prefab, as its reference was not loaded.
    if (!reference.IsLoaded()) return;
    prefab = {};
    reference.ReleaseInstance();
}

// The controller.

void EffectController::OnInitialize() {
    // Lets the controller be initialized again without finding its own starters as duplicates.
    particleDictionary.clear();
    for (const Ref<BurstParticleStarter>& starter : burstParticles) Map(starter->type, *starter);
    for (const Ref<ComplexBurstParticleStarter>& starter : complexParticles) {
        starter->Initialize(*this);
        Map(starter->type, *starter);
    }
    for (LoopingParticlePool* pool : {epicAuraPool.Get(), legendaryAuraPool.Get(), mergeGlowPool.Get(),
                                      merge3StarGlowPool.Get(), cloneEffectPool.Get()}) {
        if (pool) pool->Initialize(*this);
    }
    if (enemyGlowPool) enemyGlowPool->Initialize(*this);
    Player().onBattleSpeedChanged.AddLazyListener(this, &EffectController::SetBattleSpeed);
    SetBattleSpeed(Player().BattleSpeed());
}

void EffectController::Map(ParticleType type, IParticleStarter& starter) {
    // Burst and complex starters share one map, so a type may not be in both lists either.
    if (!particleDictionary.emplace(type, &starter).second) {
        throw std::logic_error(fmt::format("Particle Starter {0} is there twice", EnumName(type)));
    }
}

// Reaches the burst starters only; a complex effect listens to the player itself while it plays.
void EffectController::SetBattleSpeed(float speed) {
    for (const Ref<BurstParticleStarter>& starter : burstParticles) {
        if (starter) starter->SetBattleSpeed(speed);
    }
}

BurstParticleStarter& EffectController::AddBurstStarter(ParticleType type, const ParticleDefinition& look) {
    Node& node = GetNode().AddChild(EnumName(type));
    ParticleSystem& system = AddParticles(node, look);
    auto& starter = node.Add<BurstParticleStarter>();
    starter.type = type;
    starter.SetAuthoredSystem(system);
    burstParticles.emplace_back(starter);
    return starter;
}

ComplexBurstParticleStarter& EffectController::AddStarter(ParticleType type, Template effect) {
    auto& starter = GetNode().AddChild(EnumName(type)).Add<ComplexBurstParticleStarter>();
    starter.type = type;
    starter.prefab = std::move(effect);
    complexParticles.emplace_back(starter);
    return starter;
}

IParticleStarter* EffectController::GetParticleStarter(ParticleType type) const {
    if (type == ParticleType::None) return nullptr;
    const auto found = particleDictionary.find(type);
    if (found != particleDictionary.end()) return found->second;
    Log::Warning(fmt::format("Particle Starter {0} was not found", EnumName(type)));
    return nullptr;
}

ParticleHandle EffectController::PlayBurst(ParticleType type, Node* position, std::optional<Vector3> sortingPosition) {
    IParticleStarter* starter = GetParticleStarter(type);
    if (!starter) return nullptr;
    return sortingPosition ? starter->Queue(position, *sortingPosition) : starter->Queue(position);
}

ParticleHandle EffectController::PlayBurst(ParticleType type, const ParticleEmitParameters& parameters) {
    IParticleStarter* starter = GetParticleStarter(type);
    return starter ? starter->Queue(parameters) : nullptr;
}

void EffectController::PreloadEffect(ParticleType type, IEffectUser& user) {
    const auto found = particleDictionary.find(type);
    if (found == particleDictionary.end()) return;
    IParticleStarter& starter = *found->second;
    starter.RegisterUser(user);
    // Bound to the starter's owner. Preloading twice for one user does no harm, since the set
    // holds the user once and a second removal finds nothing.
    user.UnloadEffects.AddListener(&starter.Owner(),
                                   [&starter](IEffectUser& leaving) { starter.UnRegisterUser(leaving); });
}
