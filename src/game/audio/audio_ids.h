// The names of the game's sounds and songs. An id of 0 or below stands for silence.
#pragma once

#include "engine/records/record.h"

NAMED_ENUM(AudioMusicID, SILENT, Menu, BattleGeneric);

// clang-format off
NAMED_ENUM(AudioSampleID,
    Silent = 0, UI_ButtonClick_Generic, UI_ButtonClick_Close, UI_ButtonClick_Character, UI_ChainLock, UI_Merge2Star,
    UI_Merge3Star, UI_Win, UI_Defeat, UI_CurrencyEarn, UI_SpinningStart, UI_SpinningStop, UI_MergeCard, UI_ExtraStar,
    UI_TreasureChestOpen, UI_SwordThud, UI_LevelUpCharacter, UI_LevelUpCharacterStatBump, UI_CharacterUnlockReveal,

    Weapon_GunshotPistol = 1000, Weapon_GunshotShotgun, Weapon_GunshotDigital, Weapon_ArrowFiring, Weapon_Punch,
    Weapon_SwordSlash, Weapon_KnifeSlash, Weapon_LightSaber, Weapon_AxeSlash, Weapon_WoodHit, Weapon_HammerHit,
    Weapon_Grenade, Weapon_Shield, Weapon_Spear, Weapon_Magic, Weapon_FireBall, Weapon_Grenade_Pin,
    Weapon_ChargeUpDigital, Weapon_SwordSwoosh, Weapon_PunchHeavy, Weapon_Cannon,

    Trait_Jump = 2000, Trait_Explosion, Trait_Heal, Trait_BatSonarScream, Trait_BatSonarLand, Trait_SuperShieldFlying,
    Trait_SuperShieldThrow, Trait_SuperShieldCatch,

    Lootbox_Open = 3000, Lootbox_Card_Reveal_Currency, Lootbox_Card_Reveal_Common, Lootbox_Card_Reveal_Rare,
    Lootbox_Card_Reveal_Epic, Lootbox_Card_Reveal_Legendary);
// clang-format on

struct DelayedAudioSample {
    AudioSampleID sample = AudioSampleID::Silent;
    float delay = 0; // seconds

    RECORD(DelayedAudioSample, sample, delay);
};

// Shortcuts to the audio service, which do nothing while there is none.
namespace AudioSamplesExtension {

void Play(AudioSampleID id);
void Play(AudioMusicID id);

} // namespace AudioSamplesExtension
