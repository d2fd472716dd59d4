// A card as the running game sees it: its authored data together with the player's record of it. The record is the
// collection's own, so a change made through the card is a change to the save, and marked for it.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/object.h"
#include "game/cards/card_collection_data.h"
#include "game/cards/unit_asset.h"

class CardCollectionController;

// While the player does not own the card, its numbers are 0 and its flags false, except that it is new.
class BaseCard : public Object {
public:
    BaseCard(CardID id, const CardAsset& asset) : ID(id), asset(&asset) {}

    // Shares the collection's record of this card, if it has one and the card has none from there yet.
    void CheckForCardData(CardCollectionController& collection);
    const CardCollectionData* Collected() const { return collected; }

    int Level() const { return collected ? collected->level : 0; }
    std::uint64_t Available() const { return collected ? collected->available : 0; }
    std::uint64_t Total() const { return collected ? collected->total : 0; }
    bool IsNew() const { return !collected || collected->IsNew(); }
    bool IsNewToCollection() const { return collected && collected->isNewToCollection; }
    void SetIsNewToCollection(bool value);
    bool HasSeenUnlock() const { return collected && collected->hasSeenUnlock; }

    bool IsMaxLevel(const GameController& gameController) const;
    bool IsMaxed(const GameController& gameController) const;
    std::uint64_t CalculateAmountBeforeMax(const GameController& gameController) const;

    // On a card that is not owned this keeps a record of its own, outside the collection.
    void Add(std::uint64_t amount);
    bool Consume(std::uint64_t amount);

    bool HasSeenStarVariant(int star) const { return collected && collected->HasSeenStarVariant(star); }
    bool HasSeenStarVariantReward(int star) const { return collected && collected->HasSeenStarVariantReward(star); }
    bool HasClaimedStarVariantReward(int star) const;
    bool CanClaimStarVariantReward() const;

    // Answers true the first time that the hero reaches two or three stars.
    bool SetStarVariantSeen(int starLevel);

    const CardID ID;
    const CardAsset* const asset;

protected:
    // The record to change: the collection's, marked for the save, or the card's own.
    CardCollectionData* Writable();

    const CardCollectionData* collected = nullptr;

private:
    Ref<CardCollectionController> owner;
    std::unique_ptr<CardCollectionData> detached;
};

class UnitCard : public BaseCard {
public:
    UnitCard(CardID id, const UnitAsset& asset) : BaseCard(id, asset), unitAsset(&asset) {}

    float GetDamage(int starLevel) const { return GetDamage(Level(), starLevel); }
    float GetHealth(int starLevel) const { return GetHealth(Level(), starLevel); }
    float GetDamage(int cardLevel, int starLevel) const { return unitAsset->GetDamage(cardLevel, starLevel); }
    float GetHealth(int cardLevel, int starLevel) const { return unitAsset->GetHealth(cardLevel, starLevel); }
    TraitType Trait() const { return unitAsset->trait; }
    float TargetingBiasX() const { return unitAsset->targetingBiasX; }

    // Whether level, copies and wallet all allow the next level.
    bool CanUpgrade(const GameController& gameController) const;

    int CurrentSkinIndex() const { return collected ? collected->skinIndex : 0; }
    bool HasSkin(int skinIndex) const;

    // These two throw for a card that is not owned. Paying for a skin is the caller's business.
    void SetCurrentSkin(int skinIndex, CardCollectionController& collection);
    void BuySkin(int skinIndex, CardCollectionController& collection);

    const UnitAsset* const unitAsset;

private:
    CardCollectionData& OwnedRecord();
};
