/*
 * Takes one card through its visual states. SetData stores the card, triggers the reveal of its
 * rarity and starts a sequence that waits for the reveal to end. The animation then calls back for
 * sound, particles and shake, and moves the state on to RevealedIdle and later Closed. What a tap
 * does depends on that state.
 */
#include "screens/lootbox/lootbox_card_ui.h"

#include <stdexcept>

#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "framework/animation/animator_extension.h"
#include "game/audio/audio_service.h"
#include "screens/cards/card_ui.h"
#include "screens/lootbox/lootbox_opening_ui.h"

namespace {

const Ref<ParticleSystem>& SystemOf(const ParticleRarity& particles, Card::Rarity rarity) {
    switch (rarity) {
        case Card::Rarity::Rare:
            return particles.rare;
        case Card::Rarity::Epic:
            return particles.epic;
        case Card::Rarity::Legendary:
            return particles.legendary;
        default:
            return particles.common;
    }
}

AudioSampleID RevealSound(Card::Rarity rarity) {
    switch (rarity) {
        case Card::Rarity::Rare:
            return AudioSampleID::Lootbox_Card_Reveal_Rare;
        case Card::Rarity::Epic:
            return AudioSampleID::Lootbox_Card_Reveal_Epic;
        case Card::Rarity::Legendary:
            return AudioSampleID::Lootbox_Card_Reveal_Legendary;
        default:
            return AudioSampleID::Lootbox_Card_Reveal_Common;
    }
}

} // namespace

void ParticleRarity::Play(Card::Rarity rarity) const {
    // Steps down one rarity at a time until a system is set. With fallback on and only common set,
    // Legendary tries legendary, epic and rare before it plays common. This relies on the rarities
    // being consecutive numbers with Common the lowest.
    for (Card::Rarity tried = rarity;; tried = static_cast<Card::Rarity>(static_cast<int>(tried) - 1)) {
        if (const Ref<ParticleSystem>& system = SystemOf(*this, tried)) return system->Play();
        if (!fallBackIfNotSet || tried <= Card::Rarity::Common) return;
    }
}

void LootboxCardUI::Initialize(LootboxOpeningUI& parent) {
    // The page is stored first, so it is already there for whatever the base initialisation runs.
    page = parent;
    GameBehaviour::Initialize(parent);
}

void LootboxCardUI::OnInitialize() {
    front->Initialize(*this);
}

void LootboxCardUI::HandleUpdate() {
    GameBehaviour::HandleUpdate();
    front->HandleUpdate();
}

Card::Rarity LootboxCardUI::Rarity() const {
    return card ? Card::GetRarity(card->ID) : Card::Rarity::Common;
}

void LootboxCardUI::SetData(std::shared_ptr<BaseCard> shown, const DropResult* dropResult, int dropsGained,
                            std::uint32_t previousDropGained) {
    // Both checks come before any change, so a failed call leaves the previous card in place.
    if (!shown) throw std::invalid_argument("card");
    if (!dropResult) throw std::invalid_argument("dropResult");
    card = shown;
    visualState = VisualState::Revealing;
    // A sequence still waiting for the previous card would otherwise apply that card's drop to the
    // new one.
    addedData.Stop();

    front->SetData(std::move(shown), dropResult, dropsGained, previousDropGained);
    addedData = StartSequence(ApplyAddedData(*dropResult, dropsGained, previousDropGained));

    switch (Rarity()) {
        case Card::Rarity::Rare:
            return AnimatorExtension::SetTrigger(animator, rare);
        case Card::Rarity::Epic:
            return AnimatorExtension::SetTrigger(animator, epic);
        case Card::Rarity::Legendary:
            return AnimatorExtension::SetTrigger(animator, legendary);
        default:
            return AnimatorExtension::SetTrigger(animator, common);
    }
}

// The drop is taken by value because the sequence outlives the call, while the caller's pointer
// need not.
Sequence LootboxCardUI::ApplyAddedData(DropResult dropResult, int dropsGained, std::uint32_t previousDropGained) {
    // Closed also passes this test, so a card that closes quickly does not leave the sequence
    // waiting.
    co_await Until([this] { return visualState > VisualState::Revealing; });
    front->SetAddedData(&dropResult, dropsGained, previousDropGained);
}

void LootboxCardUI::OnClick() {
    // A tap during the reveal only speeds it up, and closing takes another tap. Before the first
    // card and after closing, taps do nothing.
    if (visualState == VisualState::Revealing) AnimatorExtension::SetFloat(animator, revealSpeed, hurryUpSpeed);
    if (visualState == VisualState::RevealedIdle) AnimatorExtension::SetTrigger(animator, close);
}

void LootboxCardUI::SetInputActive(bool active) {
    front->SetInputActive(active);
}

void LootboxCardUI::PlayRevealSound() {
    Audio().Play(RevealSound(Rarity()), Vector3(), {this, &LootboxCardUI::OnRevealSoundDone});
}

void LootboxCardUI::OnRevealSoundDone() {
    // The currency sound follows the reveal sound rather than playing over it.
    if (card && Card::IsCurrencyCard(card->ID)) Audio().Play(AudioSampleID::Lootbox_Card_Reveal_Currency, Vector3());
}

void LootboxCardUI::PlayRarityParticles() {
    const Card::Rarity rarity = Rarity();
    rarityParticles.Play(rarity);
    // Currency cards get their own shower on top of the rarity's sparks; other cards stop here.
    if (!card || Card::GetCardType(card->ID) != Card::CardType::Item) return;
    switch (Card::GetItemType(card->ID)) {
        case Card::ItemType::HardCurrency:
            return hardCurrencyParticles.Play(rarity);
        case Card::ItemType::MediumCurrency:
            return mediumCurrencyParticles.Play(rarity);
        case Card::ItemType::SoftCurrency:
            return softCurrencyParticles.Play(rarity);
        default:
            return;
    }
}

void LootboxCardUI::DoShakeScreen() {
    // Without a page, as when only the inherited Initialize was used, the shake is skipped.
    if (page) page->StartScreenShake(Rarity());
}
