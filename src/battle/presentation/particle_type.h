// The names of the particle effects: the units' blows and shots, from 1000 those of traits, and from 10000 those that
// cover the field.
#pragma once

#include "engine/records/named_enum.h"

// clang-format off
NAMED_ENUM(ParticleType,
    None = 0,

    ArrowImpact, BulletImpact, BulletImpact_Black, BulletImpact_Blue, CrusaderImpact, ExecutionerImpact,
    ExplosionImpact, FistImpact, GruntImpact, LancerImpact, MageImpact, NinjaImpact, PoliceImpact, RogueImpact,
    SingleFistImpact, TankImpact, ThorImpact, WizardImpact, ExecutionerSlam, PoliceShoot, PrinceImpact, SlashUp,
    SlashDown, Stab, XSlashDown, XSlashUp, CharacterSpin, DarksideSlashDown, DarksideSlashUp, DarksideStab,
    LightsideSlashDown, LightsideSlashUp, LightsideStab, ArmSpin, Hit, GroundDustR, ShieldBash, GroundSmash,
    CrusaderSlashDown, CrusaderSlashUp, SimpleSlashDown, SimpleSlashUp, FireStab, SmallSlashDown, SmallSlashUp,
    QuickStab, GroundDustShortL, PrinceSlashDown, PrinceSlashUp, GroundDustL, GroundDustShortR, MuzzleFlash,
    FireShotCharge, FireShot, MagicShot, MagicShotCharge, BowShot, SniperShotCharge = 59, ArmSpinFront,
    MuzzleFlashPink, BucketmanShotCharge = 64, BucketmanShot, ThorPunchWindup, ThorHit, ZapBeam = 69,
    BucketmanGrounddust, CharacterspinHorizontal, HitInsectman, NurseCharge = 75, NurseHitParticle,
    DevushkaImpact, JaniceTaunt, JaniceImpact, NurseImpact, JaniceGroundSmash, AngeImpact, BatDudeImpact,
    MajorCanadaImpact, PirateImpact,

    HealOnKillTrait = 1000, ResurrectTrait, TeleportLeaveTrait, TeleportAppearTrait, SmashAttackTrait,
    InfernoTrait, SniperShot, BeeShield, ThunderShield, CloneTrait, SonarScreach, BatSonarTrait,
    TraitTauntTarget = 1013, TraitHealAlly, TraitTauntCast, PirateShot = 1017, PirateCharge, PirateRangedBonus,
    TraitSupershieldCharge, Shield, FireEffectTrait = 5000, Earthquake = 10000, PrinceMeleeBonus, Level,
    MajorCanadaBonus);
// clang-format on
