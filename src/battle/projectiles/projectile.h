// A shot that reaches its target in a fixed time, wherever that walks, then lingers and returns to its pool. It turns
// its +x along the flight.
#pragma once

#include "battle/projectiles/projectile_id.h"
#include "engine/core/pool_handle.h"
#include "engine/scene/node.h"
#include "framework/time/timer.h"

class Pawn;
class ProjectileController;

class Projectile : public Component, public Pooled {
public:
    // `speed` is the time of the flight, in seconds of battle time.
    void ShotProjectile(Pawn* shotTarget, float speed, float shotDamage, Pawn& shooter, bool isVisible);
    void PrepareDeactivation();
    void Deactivate();

    Pawn* Target() const { return target.Get(); }
    void SetTarget(Pawn* value);

    Ref<ProjectileController> controller;

    // Set by the template; the nodes are optional.
    ProjectileId id = ProjectileId::None;
    float aliveTimeAfterLanding = 0; // seconds, for a trail to fade
    Ref<Node> disableOnLanding;
    Ref<Node> visuals;

private:
    void OnUpdate() override;
    float DeltaTime();
    void Fly();
    void Hit(Pawn& victim);

    Ref<Pawn> target;
    Ref<Pawn> owner;
    float battleSpeed = 1; // the owner's, as last known
    float projectileSpeed = 0;
    float damage = 0;
    bool isHealProjectile = false;
    bool flying = false;
    Vector3 startPosition;
    float time = 0; // from 0 to 1
    TickingTimer deactivationTimer;
};
