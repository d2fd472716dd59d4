/*
 * Runs the page that shows one hero, opened in one of three ways. Each way first looks up the
 * hero's asset and collection card, then opens the page and fills in the figure, type and trait.
 * The plain overview writes the numbers and leaves the close button to the player, while the
 * upgrade and unlock ways hide that button and start a sequence that closes the page itself. The
 * upgrade sequence and the animations meet in eventTriggers: a clip raises its flag, and the
 * waiting step writes the new number and clears it.
 */
#include "screens/collection/character_stats.h"

#include <stdexcept>

#include "battle/traits/trait_settings.h"
#include "battle/units/unit_type.h"
#include "engine/animation/animator.h"
#include "engine/format/format.h"
#include "engine/input/input.h"
#include "engine/records/data_file.h"
#include "engine/text/text.h"
#include "engine/time/time.h"
#include "engine/ui/image.h"
#include "framework/animation/animator_extension.h"
#include "framework/extensions/utility_extensions.h"
#include "framework/text/set_text_core.h"
#include "game/audio/audio_ids.h"
#include "game/cards/card_asset_database.h"
#include "game/cards/cards_controller.h"
#include "game/cards/unit_card.h"
#include "game/settings/art/icon_settings.h"
#include "game/settings/game_settings.h"
#include "screens/widgets/ui_character.h"
#include "tutorial/tutorial_controller.h"
#include "ui/kit/smart_controls.h"
#include "ui/pages/ui_page_controller.h"
#include "ui/traits/trait_color_scheme.h"

// The values come from the JSON file, through the fields listed in the RECORD lines of the header;
// the numbers written there are only the members' initial values.
ArtSettings::CharacterStatsSettings ArtSettings::CharacterStatsSettings::Authored() {
    return LoadDataFile<CharacterStatsSettings>("art/character_stats.json");
}

void UIPage_CharacterStats::SelfAssign(UIPageController& controller) {
    controller.characterStats = *this;
}

// The timing of the upgrade is copied into the page once, here, whereas the unlock pause is read
// from the art settings each time it is needed. The three relays are tied to the flags the value
// steps wait for: level to slot 0, damage to 1, health to 2.
void UIPage_CharacterStats::OnInitialize() {
    UIPage::OnInitialize();
    settings = ArtSettings().characterStats->upgradeSequence;
    closeButton->onClick.AddLazyListener(this, &UIPage_CharacterStats::Close);
    levelAnimationEvent->eventA.AddLazyListener(this, &UIPage_CharacterStats::LevelEvent);
    damageAnimationEvent->eventA.AddLazyListener(this, &UIPage_CharacterStats::DamageEvent);
    healthAnimationEvent->eventA.AddLazyListener(this, &UIPage_CharacterStats::HealthEvent);
    figure->Initialize(*this);
    figure->sit = false;
}

// Runs before the page is opened in each of the three ways, so an invalid ID, a missing asset or a
// hero outside the collection throws before anything is shown. The code after it uses both
// pointers without checking them.
void UIPage_CharacterStats::InitializeData(CardID id) {
    if (!Card::IsValid(id)) throw std::logic_error("CardID is invalid, make sure you initialize it first.");
    unitAsset = CardDatabase().GetUnit(id);
    if (!unitAsset) {
        throw std::logic_error(
            Format("Unable to obtain UnitAsset for ID {0}, make sure a unit card asset exist for this ID.", id));
    }
    unitCard = Cards().GetUnitCard(id, false);
    if (!unitCard) throw std::logic_error(Format("Unit with ID {0} is not added to collection, this is required.", id));
}

// Needs the pointers from InitializeData. The old figure is unloaded and its children destroyed
// before the new asset is set, so that a page used for one hero after another does not keep the
// last one's figure.
void UIPage_CharacterStats::InitializeUI() {
    titleText->SetTextNoFormat(unitAsset->Name());
    figure->HideAndUnload();
    UtilityExtensions::DestroyChildren(*figure, true);
    figure->characterAsset = unitAsset;
    figure->characterStarLevel = 1;
    figure->characterSkinIndex = unitCard->CurrentSkinIndex();
    figure->SetLocked(LockType::None);
    figure->ShowAndLoad();

    // Only the first type is shown, even for a unit with several. The empty check is needed
    // because front() on an empty list is undefined.
    const UnitType first = unitAsset->types.empty() ? UnitType::None : unitAsset->types.front();
    type->SetSprite(ArtSettings().icons->GetIcon(first));
    typeName->SetTextNoFormat(ArtSettings().icons->GetName(first));
    // Hidden for all three ways; the upgrade sequence switches them on again, which works because
    // it is started after this method.
    damageAddedText->GetNode().SetActive(false);
    healthAddedText->GetNode().SetActive(false);

    const TraitType trait = unitCard->Trait();
    const bool hasTrait = trait != TraitType::None;
    const BaseTraitSettings* traitSettings = hasTrait ? GameSettings().traitSettings->GetTrait(trait) : nullptr;
    traitBackground->GetNode().SetActive(hasTrait);
    traitName->GetNode().SetActive(hasTrait);
    // Without a trait the background and name are already hidden, so their old content may stay.
    // With one, the colours below use indices 2 and 4, so a scheme needs at least five entries.
    if (!traitSettings) return;
    traitIcon->SetSprite(traitSettings->icon);
    traitName->SetText(traitSettings->title);
    const auto& colors = traitSettings->colorScheme;
    traitName->SetColor(colors.at(2));
    traitIcon->SetColor(colors.at(2));
    traitBackground->SetColor(colors.at(4));
}

void UIPage_CharacterStats::WriteStarOneValues() {
    levelText->SetText(unitCard->Level());
    damageText->SetText(unitCard->GetDamage(1));
    healthText->SetText(unitCard->GetHealth(1));
}

// The upgrade must already be applied to the card, since the sequence takes the card's current
// level as the new one and the level below as the old.
void UIPage_CharacterStats::ShowAsUpgradeSequence(CardID id) {
    InitializeData(id);
    ShowModal();
    InitializeUI();
    newText->SetActive(false);
    closeButton->GetNode().SetActive(false);
    sequence = StartSequence(UpgradeSequence());
}

void UIPage_CharacterStats::ShowAsUnlockSequence(CardID id) {
    InitializeData(id);
    ShowModal();
    InitializeUI();
    newText->SetActive(true);
    closeButton->GetNode().SetActive(false);
    sequence = StartSequence(UnlockSequence());
}

void UIPage_CharacterStats::ShowAsStatsOverview(CardID id) {
    InitializeData(id);
    RequestPage();
    InitializeUI();
    newText->SetActive(false);
    closeButton->GetNode().SetActive(true);
    WriteStarOneValues();
}

// While the upgrade tutorial is current this is false even if hurryUp is set, so a tap cannot rush
// it. Otherwise one tap is enough: the waiting loops store it in hurryUp, which stays set until
// the next upgrade sequence starts.
bool UIPage_CharacterStats::ShouldHurryUp() const {
    const TutorialController& tutorial = Tutorial();
    if (tutorial.upgradeTutorial && tutorial.CurrentTutorial() == tutorial.upgradeTutorial.Get()) return false;
    return Input::PointerPressed() || hurryUp;
}

// With a delay of 1 second and a multiplier of 2, a hurried pause lasts 0.5 seconds. The length is
// fixed when the pause begins, so a later tap does not shorten it.
float UIPage_CharacterStats::Delay() const {
    return hurryUp ? settings.delayBetweenStats / settings.speedUpOnClickMultiplier : settings.delayBetweenStats;
}

// For a hero now at level 5 with damage gone from 100 to 110, the page first shows level 4, damage
// 100 and an added 10; the steps then write 5 and 110. Flags left from an earlier run are cleared
// first, as a raised one would let its step pass without waiting for its animation.
Sequence UIPage_CharacterStats::UpgradeSequence() {
    hurryUp = false;
    eventTriggers = {};
    const int level = unitCard->Level();
    const float oldDamage = unitCard->GetDamage(level - 1, 1);
    const float oldHealth = unitCard->GetHealth(level - 1, 1);
    const float newDamage = unitCard->GetDamage(level, 1);
    const float newHealth = unitCard->GetHealth(level, 1);
    levelText->SetText(level - 1);
    damageText->SetText(oldDamage);
    healthText->SetText(oldHealth);
    damageAddedText->SetText(newDamage - oldDamage);
    healthAddedText->SetText(newHealth - oldHealth);
    damageAddedText->GetNode().SetActive(true);
    healthAddedText->GetNode().SetActive(true);

    // Counts frame time rather than waiting in one go, so that a tap can end the delay early.
    for (float waited = 0; waited < settings.initialDelay; waited += Time::Delta()) {
        if (ShouldHurryUp()) {
            hurryUp = true;
            break;
        }
        co_await NextFrame();
    }
    // Each step is awaited before the next begins, so only one number moves at a time. The last
    // argument must be the slot that this animator's relay raises.
    co_await ValueStep(levelAnimator, levelUpParameter, levelText, static_cast<float>(level), 0);
    co_await ValueStep(damageAnimator, statUpgradeParameter, damageText, newDamage, 1);
    co_await ValueStep(healthAnimator, statUpgradeParameter, healthText, newHealth, 2);
    co_await CloseWhenOnTop();
}

// Starts the animation, then waits for its clip to raise the flag before writing the value; a clip
// that never calls EventA would keep the step waiting. The arguments are taken by value, so the
// coroutine holds its own copies across the frames it waits.
Sequence UIPage_CharacterStats::ValueStep(Ref<Animator> animator, AnimatorParameter trigger, Ref<SetTextCore> text,
                                          float value, int index) {
    AnimatorExtension::SetTrigger(animator, trigger);
    while (!eventTriggers[index]) {
        if (ShouldHurryUp()) {
            hurryUp = true;
            animator->SetSpeed(settings.speedUpOnClickMultiplier);
        }
        co_await NextFrame();
    }
    AudioSamplesExtension::Play(AudioSampleID::UI_LevelUpCharacterStatBump);
    // Back to normal speed for the rest of the motion and for the next use of this animator. A
    // hurried next step speeds up its own animator in its loop.
    animator->SetSpeed(1);
    eventTriggers[index] = false;
    text->SetText(value);
    co_await Seconds(Delay());
}

// The numbers are written before the pause so that they can be read during it. Taps are not looked
// at here, so the pause runs its full length.
Sequence UIPage_CharacterStats::UnlockSequence() {
    WriteStarOneValues();
    co_await Seconds(ArtSettings().characterStats->unlockSequencePauseDuration);
    co_await CloseWhenOnTop();
}

// The wait also ends once the page is neither requested nor visible, so a page that was closed in
// another way does not leave the sequence waiting.
Sequence UIPage_CharacterStats::CloseWhenOnTop() {
    while (IsRequestedOrVisible() && !CanStartClosing()) co_await NextFrame();
    Close();
}
