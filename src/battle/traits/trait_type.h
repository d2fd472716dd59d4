// The kinds of trait: ordinary ones, legendary ones from 500, and from 1000 the effects that traits put on units.
#pragma once

#include "engine/records/named_enum.h"

// clang-format off
NAMED_ENUM(TraitType,
    None = 0, Bloodlust, CounterAttack, HealOnKill, Splash, Teleport, Stun, Fire,
    Resurrect = 9, Inferno, SmashAttack, Shield, Clone, BatSonar, Heal, ChainHit, Taunt,
    Earthquake = 500, Barrage, SuperShield,
    StunEffect = 1006, FireEffect, ShieldEffect = 1012, TauntEffect = 1017);
// clang-format on

// What happens in a battle, as traits hear of it.
NAMED_ENUM(TraitTriggerType, Update, BeforeDamageTaken, AfterDamageTaken, EnemyKilled, AfterAttackHits, BattleStarts,
           BeforeAttackHits, AttackStarts, Reset, PrepareForBattle, AttackCancelled, BattleEnds, IsAboutToHeal);
