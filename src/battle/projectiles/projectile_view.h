// The looks of the projectiles, which are authored in battle/projectiles.json.
#pragma once

// Each under its `ProjectileTemplateId`.
void RegisterProjectiles();
