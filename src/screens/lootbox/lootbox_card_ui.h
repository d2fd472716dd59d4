// The one big card that the opening page reveals drop by drop: it flips in its rarity's way, with sound, sparks and a
// shake, hurries on a tap, closes on the next and says when it has gone.
#pragma once

#include <cstdint>
#include <memory>

#include "framework/animation/animator_parameter.h"
#include "game/cards/card_sets.h"
#include "game/root/game_behaviour.h"

class Animator;
class BaseCard;
class CardUI;
class LootboxOpeningUI;
class ParticleSystem;

// The effect of each rarity, of which any may be missing.
struct ParticleRarity {
    bool fallBackIfNotSet = false; // to the next lower rarity
    Ref<ParticleSystem> common;
    Ref<ParticleSystem> rare;
    Ref<ParticleSystem> epic;
    Ref<ParticleSystem> legendary;

    void Play(Card::Rarity rarity) const;
};

class LootboxCardUI : public GameBehaviour {
public:
    enum class VisualState { NotStarted = 0, Revealing = 1, RevealedIdle = 2, Closed = 3 };

    using GameBehaviour::Initialize;
    void Initialize(LootboxOpeningUI& page);
    void HandleUpdate() override;

    void SetData(std::shared_ptr<BaseCard> card, const DropResult* dropResult, int dropsGained,
                 std::uint32_t previousDropGained);
    // A tap that the page passes on.
    void OnClick();
    void SetInputActive(bool active);

    VisualState State() const { return visualState; }
    bool IsSpawning() const { return visualState < VisualState::Closed; }

    // The card's animation calls these.
    void RevealAnimationDone() { visualState = VisualState::RevealedIdle; }
    void OnCloseCardDone() { visualState = VisualState::Closed; }
    void PlayRevealSound();
    void PlayRarityParticles();
    void DoShakeScreen();

    Ref<Animator> animator;
    Ref<CardUI> front;
    ParticleRarity softCurrencyParticles;
    ParticleRarity mediumCurrencyParticles;
    ParticleRarity hardCurrencyParticles;
    ParticleRarity rarityParticles;
    float hurryUpSpeed = 100;

    const AnimatorParameter revealSpeed = "RevealSpeed";
    const AnimatorParameter close = "Close";
    const AnimatorParameter common = "Common";
    const AnimatorParameter rare = "Rare";
    const AnimatorParameter epic = "Epic";
    const AnimatorParameter legendary = "Legendary";

private:
    void OnInitialize() override;
    Sequence ApplyAddedData(DropResult dropResult, int dropsGained, std::uint32_t previousDropGained);
    Card::Rarity Rarity() const;
    void OnRevealSoundDone();

    VisualState visualState = VisualState::NotStarted;
    std::shared_ptr<BaseCard> card;
    Ref<LootboxOpeningUI> page;
    SequenceHandle addedData;
};

// Centred in its parent, in the size of a large card.
LootboxCardUI& AddLootboxCardUI(Node& parent);
