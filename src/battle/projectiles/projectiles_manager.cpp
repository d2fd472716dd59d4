/*
 * Hands out projectiles from one pool per kind, making the pool when its kind is first asked for.
 * The manager's Spawn finds the pool, and the pool's Spawn places the projectile, from which
 * position ShotProjectile then starts the flight.
 */
#include "battle/projectiles/projectiles_manager.h"

#include "engine/assets/assets.h"

Projectile& ProjectileController::Spawn(const Vector3& position, const Quaternion& rotation) {
    Projectile& projectile = Activate();
    // Projectile::Deactivate returns through this pointer, so it has to be set before the shot is
    // let go.
    projectile.controller = this;
    projectile.GetNode().SetPosition(position);
    projectile.GetNode().SetRotation(rotation);
    projectile.GetNode().SetActive(true);
    return projectile;
}

Projectile& ProjectilesManager::Spawn(ProjectileId projectile, const Vector3& position, const Quaternion& rotation) {
    const auto known = controllers.find(projectile);
    return (known != controllers.end() ? *known->second : CreateController(projectile)).Spawn(position, rotation);
}

ProjectileController& ProjectilesManager::CreateController(ProjectileId projectile) {
    // Looked up before the pool's node is added, so that an unknown kind throws without leaving an
    // empty pool behind.
    Template prefab = Assets::Find(ProjectileTemplateId(projectile));
    if (!prefab) throw std::invalid_argument("Trying to fire a projectile which does not exist!");

    auto& pool = GetNode().AddChild(EnumName(projectile)).Add<ProjectileController>();
    pool.prefab = std::move(prefab);
    pool.Initialize(*this);
    controllers[projectile] = pool;
    return pool;
}

void ProjectilesManager::Clear() {
    for (const auto& [id, pool] : controllers) {
        pool->ClearActive();
        pool->DestroyInactive();
    }
}
