/*
 * Shows a unit's card in two roles: a setup card, whose tap reports its id, and a slot of the
 * selection page, which rolls, reveals and lets the player claim the character. Both go through
 * FillBasicInfo, which sets the texts at once and loads the figure afterwards, ending in
 * OnCharacterLoaded. InitializeSlotButton stores the card info and owner that the roll and a
 * slot's tap later read; OnInitialize must come before it, as it fetches the slot timings.
 */
#include "ui/cards/stats_card.h"

#include "battle/presentation/character.h"
#include "battle/team/team_bonus_controller.h"
#include "battle/world/world_controller.h"
#include "engine/animation/animator.h"
#include "engine/render/renderer.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "framework/animation/animator_extension.h"
#include "framework/extensions/utility_extensions.h"
#include "framework/logging/dev_log.h"
#include "game/audio/audio_service.h"
#include "game/cards/card_asset_database.h"
#include "game/cards/card_collection_controller.h"
#include "game/cards/cards_controller.h"
#include "game/cards/unit_card.h"
#include "game/settings/art/icon_settings.h"
#include "game/settings/art_settings.h"
#include "tutorial/tutorial_controller.h"
#include "ui/kit/smart_controls.h"
#include "ui/kit/theme.h"
#include "ui/pick/character_selection_page.h"
#include "ui/traits/trait_display.h"

void UI_StatsCard::OnInitialize() {
    for (std::size_t i = 0; i < icons.size(); ++i) ShowTypeIcon(i, false);
    settings = GameSettings().UI->slots;
    button->onClick.AddLazyListener(this, &UI_StatsCard::OnClick);
    Tutorial().onTutorialChanged.AddLazyListener(this, &UI_StatsCard::OnTutorialChanged);
    traitDisplay->Initialize(*this);
}

void UI_StatsCard::ShowTypeIcon(std::size_t index, bool shown) const {
    icons[index]->GetNode().SetActive(shown);
    if (index < iconBacks.size()) iconBacks[index]->SetActive(shown);
}

void UI_StatsCard::OnTutorialChanged() {
    blockedByTutorial = Tutorial().IsCardBlockedByTutorial(cardID);
}

void UI_StatsCard::FillBasicInfo(CardID id, int starLevel, Callback onCharacterLoaded) {
    // The old figure goes before the checks, so a card that fails them stands without one; the
    // early returns also leave onCharacterLoaded uncalled.
    UtilityExtensions::DestroyChildren(characterSpot);
    spawnedCharacter.Drop();
    cardID = id;

    if (!CardCollection().HasCard(id)) return DevLog::LogError("UI_StatsCard", "Card is not in the collection");
    const UnitAsset* unit = CardDatabase().GetUnit(id);
    UnitCard* card = unit ? Cards().GetUnitCard(id) : nullptr;
    if (!card) return DevLog::LogError("UI_StatsCard", "Tried to use a stats card for a non unit card");

    frame->SetSprite(Theme::Toned("card", Theme::ToneOf(unit->Rarity())));
    nameText->SetText(unit->Name());
    level->SetText(std::to_string(card->Level()));
    newBadge->SetActive(card->IsNewToCollection());
    damage->SetText(Format("{0:0}", card->GetDamage(starLevel)));
    health->SetText(Format("{0:0}", card->GetHealth(starLevel)));
    traitDisplay->SetTrait(unit->trait);

    std::size_t shown = 0;
    for (const UnitType type : unit->GetUnitTypes()) {
        // Types past the last icon are left out, and the loop below hides icons left over: with
        // two types and three icons, shown ends at 2 and icon 2 is hidden.
        if (shown >= icons.size()) break;
        Image& icon = *icons[shown];
        ShowTypeIcon(shown++, true);
        icon.SetSprite(ArtSettings().icons->GetIcon(type));
        if (boostVisualsIcon) boostVisualsIcon->SetSprite(icon.GetSprite());
    }
    for (; shown < icons.size(); ++shown) ShowTypeIcon(shown, false);

    spawnedCharacter.Start(
        unit->InstantiateAsyncCharacter(starLevel, *characterSpot, false), *this,
        [this, onCharacterLoaded](Character* figure) { OnCharacterLoaded(figure, onCharacterLoaded); });
}

void UI_StatsCard::OnCharacterLoaded(Character* figure, const Callback& onCharacterLoaded) {
    if (!figure) {
        return Log::Error(Format("[UI Stats] No basic info available for {0}, card not in collection?", cardID));
    }
    figure->Sit(false);
    figure->HideShadow();
    // The order may have been set before there was a figure to sort, as InitializeSetupCard does,
    // so it is applied again here.
    ModifyCharacterLayer(layerOrder);
    if (const UnitAsset* unit = CardDatabase().GetUnit(cardID)) figure->SetRarityAuraNoPawn(true, unit->Rarity());
    if (onCharacterLoaded) onCharacterLoaded();
}

void UI_StatsCard::ModifyCharacterLayer(int order) {
    layerOrder = order;
    Character* const spawned = spawnedCharacter.Get();
    if (!spawned) return;
    // The card's own positive order wins, then the page's; with neither, the figure gets no
    // sorting group here. An order of 0 under a page layer of 20 gives 20.
    const int sorting = layerOrder > 0 ? layerOrder : owner ? owner->characterUiLayer : 0;
    if (sorting > 0) spawned->GetNode().GetOrAdd<SortingGroup>().sortingOrder = sorting;
}

void UI_StatsCard::InitializeSetupCard(CardID id, int order) {
    use = UsageType::Setup;
    layerOrder = order;
    FillBasicInfo(id, 1);
}

void UI_StatsCard::SetTeamBonusVisuals(const UnitCard& card) {
    if (!boostVisualsBorder) return Log::Warning("Elements not linked in UI_StatsCard prefab");
    const auto* bonuses = World().teamBonus->GetTeamBonuses(Team::Player);
    const auto& types = static_cast<const UnitAsset*>(card.asset)->GetUnitTypes();
    // A missing bonus list counts as no boost. Otherwise one bonus is enough, if it applies to All
    // or to one of the unit's types.
    const bool boosted = bonuses && std::ranges::any_of(*bonuses, [&](const TeamBonusSource& source) {
                             const UnitType applied = source.bonus.unitsApplied;
                             return applied == UnitType::All || std::ranges::count(types, applied) > 0;
                         });
    boostVisualsBorder->SetActive(boosted);
    boostVisualsObject->SetActive(boosted);
}

// A tap that is not taken, on a card that still turns, on a trio or on a card that the lesson does not ask for, leaves
// the button ready: its guard against double taps would otherwise drop the player's next tap, the one that counts.
void UI_StatsCard::OnClick() {
    const auto ignore = [this] { button->core.ResetInteraction(); };
    if (blockedByTutorial) return ignore();
    if (use == UsageType::Setup) return onCardSelected.Invoke(cardID);
    if (use != UsageType::CharacterSlots || !owner) return;
    if (!owner->CanClaimCharacter() || owner->FullDuplicatesRoll()) return ignore();
    owner->ObtainCharacter(cardID, 1);
    mergeOverlay->SetActive(false);
    mergeParticles->SetActive(false);
    // If the page still allows a claim after this one, the card must take another tap, so its
    // guard is lifted here as well.
    if (owner->CanClaimCharacter()) ignore();
}

void UI_StatsCard::ShowCharacter(int starLevel, Callback onCharacterLoaded) {
    // Copied now, because the figure loads later and cardInfo may by then describe another card.
    const bool merges = cardInfo.oneStarMerge;
    FillBasicInfo(cardInfo.card->ID, starLevel, [this, merges, onCharacterLoaded] {
        if (onCharacterLoaded) onCharacterLoaded();
        if (Character* spawned = spawnedCharacter.Get()) spawned->SetMergableGlowEnabled(merges, false);
    });
    mergeParticles->SetActive(merges);
    mergeOverlay->SetActive(merges);
}

void UI_StatsCard::InitializeSlotButton(UIPage_CharacterSelection& page, const CardUpgradeInfo& info, int buttonIndex) {
    use = UsageType::CharacterSlots;
    cardInfo = info;
    SetTeamBonusVisuals(*info.card);
    owner = page;
    StopSlotSequence();
    // Later buttons roll longer, so the slots stop in turn: with a roll of 2 seconds and a delay
    // of 0.5, index 0 stops after 2 and index 2 after 3.
    slotSequence = StartSequence(SlotSequence(settings.totalRollTime + settings.revealDelay * buttonIndex));
}

void UI_StatsCard::StopSlotSequence() {
    // Stopping the sequence skips its own StopRollingAudio, so the sound is ended separately.
    slotSequence.Stop();
    StopRollingAudio();
}

Sequence UI_StatsCard::SlotSequence(float rollTime) {
    mergeParticles->SetActive(false);
    mergeOverlay->SetActive(false);
    animator->SetSpeed(settings.rollSpeed);
    AnimatorExtension::SetBool(animator, loop, true);
    // Filled while the card still spins, which gives the figure time to load and sets the cardID
    // reported below.
    ShowCharacter(1);
    if (!isPlayingRollingAudio) {
        isPlayingRollingAudio = true;
        rollingAudioSource = Audio().PlayLooping(AudioSampleID::UI_SpinningStart, Vector3());
    }
    co_await Seconds(rollTime);

    animator->SetSpeed(1);
    AnimatorExtension::SetBool(animator, loop, false);
    // The reveal is split in halves: the stars and the end of the rolling sound fall in its
    // middle, the report to the page at its end.
    co_await Seconds(settings.HalfRevealTime());

    owner->UpdateStarVisuals(cardID, false);
    owner->PrepareSlotFinish();
    StopRollingAudio();
    co_await Seconds(settings.HalfRevealTime());

    owner->FinishedSlotSequence();
    Audio().Play(AudioSampleID::UI_SpinningStop);
    co_await NextFrame();
}

void UI_StatsCard::OnDisabled() {
    StopRollingAudio();
}

void UI_StatsCard::StopRollingAudio() {
    // The flag lets the sequence, a restart and disabling each call this, in any order, with just
    // the first one stopping the loop.
    if (!isPlayingRollingAudio) return;
    isPlayingRollingAudio = false;
    if (rollingAudioSource) rollingAudioSource->StopLooping();
    rollingAudioSource = {};
}
