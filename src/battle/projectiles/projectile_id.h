// The kinds of projectile. Each has a template, registered under `ProjectileTemplateId`.
#pragma once

#include "engine/records/named_enum.h"

// clang-format off
NAMED_ENUM(ProjectileId,
    None = 0,
    Arrow_1 = 100, Arrow_2, Arrow_3,
    Grenade_1 = 200, Grenade_3 = 202,
    Batdude_1 = 300, Batdude_2, Batdude_3,
    Bullet_1 = 400,
    PP04Rocket_1 = 500, PP04Rocket_2, PP04Rocket_3,
    SpellWitch_1 = 600, SpellWizard_1 = 700, DeadpuddleAttack_1 = 800, BucketManAttack_1 = 900,
    AngeMedicineBox_1 = 1000, AngeMedicineBox_2, AngeMedicineBox_3,
    JollyMedicineBox_1 = 1100, JollyMedicineBox_2, JollyMedicineBox_3,
    CannonBall_1 = 1200, CannonBall_3 = 1202);
// clang-format on

inline std::string ProjectileTemplateId(ProjectileId id) {
    return "projectiles/" + EnumName(id);
}
