// Keeps a pool for each kind of projectile.
#pragma once

#include <map>

#include "battle/projectiles/projectile.h"
#include "game/pools/prefab_pool.h"
#include "game/root/game_behaviour.h"

class ProjectileController : public PrefabPool<Projectile> {
public:
    Projectile& Spawn(const Vector3& position, const Quaternion& rotation);
};

class ProjectilesManager : public GameBehaviour {
public:
    // Throws for a kind without a template.
    Projectile& Spawn(ProjectileId projectile, const Vector3& position, const Quaternion& rotation);
    void Clear();

private:
    ProjectileController& CreateController(ProjectileId projectile);

    std::map<ProjectileId, Ref<ProjectileController>> controllers;
};
