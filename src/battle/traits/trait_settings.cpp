/*
 * Loads the trait settings from their data file and answers the questions that need more than
 * reading a field. The lookups by star level, kill count and trait type each deal with input
 * outside their table. GetTrait is the way from a TraitType to its settings.
 */
#include "battle/traits/trait_settings.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/format/format.h"
#include "engine/records/data_file.h"

float RenewableEffectSettings::DurationAfter(int renewals) const {
    // With 2 of 5 renewals the share is 0.4, and the curve's value there picks the place between
    // the two ends of `duration`.
    const float share = Math::InverseLerp(0, static_cast<float>(MaxRenewals()), static_cast<float>(renewals));
    return duration.Lerp(curve.Evaluate(share));
}

CharacterReference BaseCharacterChangeSettings::GetCharacterReference(int starLevel) const {
    // Star levels count from 1 and the array from 0: level 3 reads index 2, while 0 and 4 give an
    // empty reference.
    if (starLevel < 1 || starLevel > std::ssize(characterReferences)) return {};
    return characterReferences[static_cast<std::size_t>(starLevel - 1)];
}

int BloodlustTraitSettings::GetEffectLevelForKills(int kills) const {
    // With margins 2, 5 and 9, three kills stop at 5, level 1. Twelve kills pass every margin, and
    // the line below caps 3 to 2.
    const auto level = std::ranges::find_if(effectKillMargins, [kills](int margin) { return margin >= kills; });
    return static_cast<int>(std::min(level - effectKillMargins.begin(), std::ssize(effectKillMargins) - 1));
}

void BloodlustTraitSettings::TestEffectMargins() const {
    std::string lines = "Testing Effect Level for Kill Margins... \n";
    for (int kills = 1; kills <= 9; ++kills) {
        lines += Format("Kills:{0} | Power Level: {1} \n", kills, GetEffectLevelForKills(kills) + 1);
    }
    Log::Info(std::move(lines));
}

float ChainHitSettings::JumpDamage(float damage, int hitCount) const {
    // At 30 per cent a hit, 100 damage becomes 70 after one hit and 10 after three. After four the
    // share would be -0.2, so it is held at 0.
    const float share = std::max(0.0f, 1 - damageReducePerHit * 0.01f * static_cast<float>(hitCount));
    return static_cast<float>(Math::RoundToInt(share * damage));
}

TraitSettings TraitSettings::Authored() {
    return LoadDataFile<TraitSettings>("battle/traits.json");
}

const BaseTraitSettings* TraitSettings::GetTrait(TraitType type) const {
    // The pointers lead to members of this object, so what is returned is valid only as long as
    // the object is.
    const std::initializer_list<const BaseTraitSettings*> all{
        &barrage, &batSonar,   &bloodlust, &chainHit,    &clone,       &counterAttack, &earthquake, &fireEffect,
        &fire,    &healOnKill, &heal,      &inferno,     &resurrect,   &shieldEffect,  &shield,     &smashAttack,
        &splash,  &stunEffect, &stun,      &superShield, &tauntEffect, &taunt,         &teleport};
    const auto found = std::ranges::find(all, type, &BaseTraitSettings::Trait);
    if (found != all.end()) return *found;
    Log::Error(fmt::format("Creation for settings for type: {0} is not implemented", EnumName(type)));
    return nullptr;
}
