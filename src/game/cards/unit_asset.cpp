/*
 * Turns a unit's authored data into the values, sounds, skins and loaded figures for a given
 * level, star level and skin. AfterRead rejects data whose lists have the wrong length, which the
 * later lookups by star level build on. Health and damage share one path, compounding by card
 * level, then rounding, then the star factor, while power multiplies two linear factors. Whatever
 * depends on the chosen skin starts from GetSkinIndex, which reads the player's collection record
 * through the running game.
 */
#include "game/cards/unit_asset.h"

#include <stdexcept>

#include "battle/presentation/character.h"
#include "framework/logging/dev_log.h"
#include "game/cards/card_collection_controller.h"
#include "game/cards/cards_controller.h"
#include "game/root/game_controller.h"

namespace {

// 1 at the first step, then `multiplier` for each step beyond it.
float LinearFactor(int step, float multiplier) {
    // Steps count from 1. A multiplier of 2 gives 1, 2 and 4 for steps 1 to 3, and 1.2 gives 1,
    // 1.2 and 2.4.
    return step == 1 ? 1 : multiplier * static_cast<float>(step - 1);
}

} // namespace

void UnitAsset::AfterRead() const {
    if (types.empty()) throw std::invalid_argument("a unit needs a type");
    if (characterSkins.empty()) throw std::invalid_argument("a unit needs a skin");
    if (healthbarLength.size() != 3) throw std::invalid_argument("healthbarLength needs an entry for each star level");
    // This also guarantees that the first entry exists, which GetAttackHitSample takes when there
    // is no split.
    if (attackHitSamples.size() != (splitAttackHitsPerStarLevel ? 3 : 1)) {
        throw std::invalid_argument("attackHitSamples needs three entries when split by star level, and otherwise one");
    }
}

float UnitAsset::GetHealth(int cardLevel, int starLevel) const {
    // Rounded before the star factor, so stars multiply a whole number. Health 100 with an
    // increase of 0.1 is 121 at level 3, and 242 with two stars at a mergeMultiplier of 2.
    return std::nearbyint(ExponentialLevelIncrease(cardLevel, healthLevelIncrease, health)) *
           CalculateStarMultiplier(starLevel);
}

float UnitAsset::GetDamage(int cardLevel, int starLevel) const {
    return std::nearbyint(ExponentialLevelIncrease(cardLevel, damageLevelIncrease, damagePerHit)) *
           CalculateStarMultiplier(starLevel);
}

float UnitAsset::GetPower(int level, int stars) const {
    return basePower * LinearFactor(level, powerLevelMultiplier) * LinearFactor(stars, powerStarMultiplier);
}

float UnitAsset::ExponentialLevelIncrease(int cardLevel, float increasePerLevel, float baseValue) {
    // Step by step rather than by pow, which would round differently from machine to machine.
    float value = baseValue;
    // A level of 1 or less leaves the base value as it is. Once the value has overflowed to
    // infinity, further steps could not change it, so the loop ends early.
    for (int level = 1; level < cardLevel && std::isfinite(value); ++level) value += value * increasePerLevel;
    return value;
}

float UnitAsset::CalculateStarMultiplier(int starLevel) const {
    return LinearFactor(starLevel, mergeMultiplier);
}

bool UnitAsset::CanBeDropped(CampaignProgress campaign) const {
    // Pairs compare the world first and the stage only on a tie. World 2, stage 3 becomes (1, 3),
    // which an unlocked world index of 1 meets from stage index 3 on. World 0 becomes -1 and sorts
    // before every index from 0 up.
    return canLootboxDrop && std::pair(worldToBeat - 1, worldStageToBeat) <=
                                 std::pair(campaign.unlockedWorldIndex, campaign.unlockedStageIndex);
}

const DelayedAudioSample& UnitAsset::GetAttackHitSample(int starLevel) const {
    const int last = static_cast<int>(attackHitSamples.size()) - 1;
    // With a split, stars 1 to 3 map to entries 0 to 2, and a star level outside that range takes
    // the nearest entry.
    return attackHitSamples.at(splitAttackHitsPerStarLevel ? Math::Clamp(starLevel - 1, 0, last) : 0);
}

int UnitAsset::GetSkinIndex() const {
    const Ref<GameController> root = GameController::Current();
    const CardCollectionData* owned = root ? root->cards->collection->GetCollectionData(cardID) : nullptr;
    // Without a running game or a record of the card, the default skin counts as chosen.
    return owned ? owned->skinIndex : 0;
}

const CharacterSkin* UnitAsset::GetSkin(int skinIndex) const {
    return skinIndex >= 0 && skinIndex < std::ssize(characterSkins) ? &characterSkins[skinIndex] : nullptr;
}

Load<Character> UnitAsset::InstantiateAsyncCharacter(int level, Node& parent, bool defaultSkin) const {
    // The leading :: is needed, because the member overloads of the same name hide the free
    // function.
    return ::InstantiateAsyncCharacter(*this, level, parent, defaultSkin ? 0 : GetSkinIndex());
}

Load<Character> UnitAsset::InstantiateAsyncCharacter(const CharacterReference& reference, Node& parent) {
    Load<Character> loaded = reference.InstantiateAsync(&parent);
    // A figure that fails while its parent still waits for it leaves a pawn that can never fight.
    loaded.Then(static_cast<Object*>(nullptr), [reference, holder = Ref(parent)](Character* rig) {
        if (rig) return rig->SetReferenceSelf(reference);
        if (holder && !holder->IsDoomed()) DevLog::LogError("Character", "Could not load {0}", reference.Asset());
    });
    return loaded;
}

Load<UI_CharacterHead> UnitAsset::InstantiateAsyncCharacterHead(Node& parent, bool defaultSkin) const {
    return ::InstantiateAsyncCharacterHead(*this, parent, defaultSkin ? 0 : GetSkinIndex());
}

Template UnitAsset::GetUICharacterPreview() const {
    const CharacterSkin* skin = GetSkin(GetSkinIndex());
    return skin ? skin->uiPreview() : Template();
}

ProjectileId UnitAsset::GetChainHitProjectile(int starLevel) const {
    // A star level other than 2 or 3 falls back to the one-star projectile.
    if (starLevel == 2) return chainHitProjectile2Star;
    return starLevel == 3 ? chainHitProjectile3Star : chainHitProjectile1Star;
}
