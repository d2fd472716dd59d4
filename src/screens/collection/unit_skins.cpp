/*
 * Runs the skin picker and the star variant tiles of the hero detail page. The picker keeps the
 * skin being looked at apart from the one the card wears: browsing goes through
 * SetCurrentSkinIndex, which redraws the buttons and fires an event, and ListenToSkinChange can
 * hook the tiles up to such an event. A tile works out its state from what the card has recorded,
 * in UpdateData. Its unlock and claim sequences write progress to the collection and then call
 * UpdateData again, so the stored record and not the animation decides what is shown.
 */
#include "screens/collection/unit_skins.h"

#include "battle/presentation/character_skin.h"
#include "economy/rewards/reward_type.h"
#include "engine/animation/animator.h"
#include "engine/assets/load.h"
#include "framework/animation/animator_extension.h"
#include "framework/extensions/utility_extensions.h"
#include "framework/text/set_text_core.h"
#include "game/audio/audio_ids.h"
#include "game/cards/card_collection_controller.h"
#include "game/cards/unit_card.h"
#include "game/currencies/currency.h"
#include "game/root/game_controller.h"
#include "game/settings/art/particle_settings.h"
#include "game/settings/art_settings.h"
#include "game/settings/game_settings.h"
#include "screens/collection/collection_detail.h"
#include "screens/shop/shop_screen.h"
#include "screens/widgets/info_pop_up.h"
#include "screens/widgets/skin_settings.h"
#include "screens/widgets/ui_character_head.h"
#include "tutorial/tutorial_controller.h"
#include "ui/kit/smart_controls.h"
#include "ui/shell/ui_controller.h"
#include "ui/shell/ui_particles.h"

// Skins

void UI_UnitSkins::OnInitialize() {
    left->onClick.AddLazyListener(this, &UI_UnitSkins::Left);
    right->onClick.AddLazyListener(this, &UI_UnitSkins::Right);
    equip->onClick.AddLazyListener(this, &UI_UnitSkins::Equip);
    buy->onClick.AddLazyListener(this, &UI_UnitSkins::Buy);
    HardCurrency().onCurrencyGained.AddLazyListener(this, &UI_UnitSkins::OnHardCurrencyGained);
}

// Skin 0 comes with the hero and needs no record on the card. Without a card nothing is owned, not
// even skin 0.
bool UI_UnitSkins::Owns(int index) const {
    return card && (index == 0 || card->HasSkin(index));
}

// A null card means a hero that is not owned: the picker hides and reports skin 0, so that
// listeners drop the skin of the hero shown before.
void UI_UnitSkins::UpdateData(const UnitAsset* unitAsset, UnitCard* unitCard) {
    card = unitCard;
    if (!card) {
        GetNode().SetActive(false);
        onCurrentSkinIndexChanged.Invoke(0);
        return;
    }
    asset = unitAsset;
    const bool several = asset->HasSkins();
    GetNode().SetActive(several);
    // Needs card and asset set above, since the arrows, the lock and the price are worked out from
    // them.
    SetCurrentSkinIndex(card->CurrentSkinIndex());
    if (several) LoadHeads();
}

void UI_UnitSkins::SetCurrentSkinIndex(int index) {
    currentSkinIndex = index;
    // Without an asset the count is 0 and the right arrow stays hidden. With three skins, index 0
    // shows the right arrow alone, 1 both and 2 the left alone.
    const int count = asset ? static_cast<int>(asset->characterSkins.size()) : 0;
    left->GetNode().SetActive(index > 0);
    right->GetNode().SetActive(index < count - 1);
    MarkSelected();
    RefreshSkinButtons();
    skinLockedAnimator->GetNode().SetActive(!Owns(index));
    // Sent after the lock has been switched on; for an owned skin the node is off and needs no
    // flag.
    if (!Owns(index)) AnimatorExtension::SetBool(skinLockedAnimator, lockedAnimatorParameter, true);
    onCurrentSkinIndexChanged.Invoke(index);
}

void UI_UnitSkins::MarkSelected() {
    // The heads arrive in any order; only those stored are marked.
    for (const auto& [index, head] : characterHeads) {
        if (head) head->SetSelected(index == currentSkinIndex);
    }
}

// Hides the three and then shows one: buy for a skin not owned, the tag for the one worn, equip
// for the rest. Without a card none is shown.
void UI_UnitSkins::RefreshSkinButtons() {
    equip->GetNode().SetActive(false);
    equipped->SetActive(false);
    buy->GetNode().SetActive(false);
    if (!card) return;
    if (!Owns(currentSkinIndex)) {
        RefreshBuyButton();
        buy->GetNode().SetActive(true);
    } else if (currentSkinIndex == card->CurrentSkinIndex()) {
        equipped->SetActive(true);
    } else {
        equip->GetNode().SetActive(true);
    }
}

void UI_UnitSkins::RefreshBuyButton() {
    // The wallet may speak before any hero was shown.
    if (!asset) return;
    const CharacterSkin* skin = asset->GetSkin(currentSkinIndex);
    if (!skin) return;
    // Buy charges this stored price, so it has to be refreshed whenever an unowned skin comes into
    // view, as RefreshSkinButtons does.
    currentSkinPrice = GameSettings().skin->GetPrice(skin->rarity);
    for (const Ref<SetTextCore>& text : buyButtonPriceTexts) text->SetText(currentSkinPrice);
    const bool affordable = HardCurrency().CanAfford(currentSkinPrice);
    buyEnabled->SetActive(affordable);
    buyDisabled->SetActive(!affordable);
}

void UI_UnitSkins::Equip() {
    if (!card || !Owns(currentSkinIndex)) return;
    card->SetCurrentSkin(currentSkinIndex, CardCollection());
    RefreshSkinButtons();
    onSkinEquipped.Invoke(card->ID);
}

void UI_UnitSkins::Buy() {
    if (!card || Owns(currentSkinIndex)) return;
    // CanAfford is asked first and Spend must succeed too; if either fails, control drops to the
    // shop branch below and no skin is handed over.
    if (HardCurrency().CanAfford(currentSkinPrice) && HardCurrency().Spend(currentSkinPrice, "Skin")) {
        if (UI().particles) {
            const int count = ArtSettings().particles->GetParticleAmount(RewardType::Currency_Hard, currentSkinPrice);
            // The particles fly from the currency counter to the button, the opposite way to those
            // of a claimed reward.
            UI().particles->Fire(RewardType::Currency_Hard, UI().ParticleTarget(RewardType::Currency_Hard),
                                 buy->GetNode(), count);
        }
        card->BuySkin(currentSkinIndex, CardCollection());
        RefreshSkinButtons();
        // The lock node is left active so that the chains can be seen opening. Going through
        // SetCurrentSkinIndex instead would hide it at once.
        AnimatorExtension::SetBool(skinLockedAnimator, lockedAnimatorParameter, false);
        // Equip refuses a skin that is not owned, so it has to come after BuySkin.
        Equip();
        return;
    }
    // Until this tutorial step is completed, a tap without enough currency does nothing.
    if (TutorialController::IsCompleted(Tutorial().FTUE_ShopUnlock())) {
        controller->CloseQuickly();
        UI().Shop().OpenWithPingHC();
    }
}

void UI_UnitSkins::LoadHeads() {
    UtilityExtensions::DestroyChildren(*headSkinSlotParent, true);
    characterHeads.clear();
    const int count = static_cast<int>(asset->characterSkins.size());
    headLoads.clear();
    // Sized in full before the first load starts, because a vector that grew later would move
    // loads already under way.
    headLoads.resize(asset->characterSkins.size());
    for (int index = 0; index < count; ++index) {
        Node& slot = Instantiate(headContainer, headSkinSlotParent.Get());
        Node* socket = slot.Find("Head/Socket");
        headLoads[index].Start(asset->characterSkins[index].InstantiateAsyncCharacterHead(socket ? *socket : slot),
                               *this, [this, index, count](UI_CharacterHead* loaded) {
                                   if (!loaded) return;
                                   loaded->GetNode().SetLocalScale(headScale);
                                   characterHeads[index] = loaded;
                                   // Marks once the last head is in: with three skins on the third
                                   // arrival, whichever index that has.
                                   if (std::ssize(characterHeads) == count) MarkSelected();
                               });
    }
}

// Star variants

void UI_UnitStarVariants::OnInitialize() {
    for (const Ref<UI_UnitStarVariantEntry>& entry : starVariants) entry->Initialize(*this);
}

void UI_UnitStarVariants::ListenToSkinChange(Event<int>& skinChangeEvent) {
    for (const Ref<UI_UnitStarVariantEntry>& entry : starVariants) {
        skinChangeEvent.AddLazyListener(entry.Get(), &UI_UnitStarVariantEntry::OnCharacterSkinIndexChanged);
    }
}

void UI_UnitStarVariants::UpdateData(const UnitAsset& unit) {
    // The collection is asked first, so a hero not owned gives a null card and locked tiles.
    UnitCard* card = CardCollection().HasCard(unit.cardID) ? Cards().GetUnitCard(unit.cardID, false) : nullptr;
    if (!card) {
        LockVariants();
        return;
    }
    for (const Ref<UI_UnitStarVariantEntry>& entry : starVariants) {
        // The index of the previous hero may not exist for this one, so the tile starts again from
        // the default skin.
        entry->character->characterSkinIndex = 0;
        entry->UpdateData(&unit, card, true);
    }
}

void UI_UnitStarVariants::LockVariants() {
    for (const Ref<UI_UnitStarVariantEntry>& entry : starVariants) entry->Lock();
}

UI_UnitStarVariantEntry* UI_UnitStarVariants::GetClaimableVariant() const {
    // Takes the first match in list order, so if both tiles are claimable the one for 2 stars
    // wins.
    for (const Ref<UI_UnitStarVariantEntry>& entry : starVariants) {
        if (entry->CanClaim()) return entry.Get();
    }
    return nullptr;
}

bool UI_UnitStarVariants::IsBusy() const {
    return std::ranges::any_of(starVariants, [](const Ref<UI_UnitStarVariantEntry>& entry) { return entry->IsBusy(); });
}

void UI_UnitStarVariantEntry::OnInitialize() {
    claimButton->onClick.AddLazyListener(this, &UI_UnitStarVariantEntry::OnClaim);
    lockButton->onClick.AddLazyListener(this, &UI_UnitStarVariantEntry::OnLockTap);
    character->Initialize(*this);
    character->characterStarLevel = variantID;
    character->sit = false;
}

bool UI_UnitStarVariantEntry::HasSeenInBattle() const {
    return card && card->HasSeenStarVariant(variantID);
}

bool UI_UnitStarVariantEntry::HasSeenReward() const {
    return card && card->HasSeenStarVariantReward(variantID);
}

bool UI_UnitStarVariantEntry::HasClaimedReward() const {
    return card && card->HasClaimedStarVariantReward(variantID);
}

int UI_UnitStarVariantEntry::Reward() const {
    const auto& settings = GameSettings().starVariants;
    return variantID == 2 ? settings.StarLevel2Reward : settings.StarLevel3Reward;
}

void UI_UnitStarVariantEntry::OnCharacterSkinIndexChanged(int skinIndex) {
    // Stored even for a locked or busy tile, so that the figure has the right skin when it is next
    // loaded.
    character->characterSkinIndex = skinIndex;
    // A running unlock shows the figure in this skin when it ends; starting it again would play it twice.
    if (IsBusy()) return;
    if (card && !isLocked) UpdateData(asset, card, true);
}

// The checks run from the least progress to the most telling record: not seen in battle is locked,
// claimed wins over seen, and seen offers the claim. What remains, seen in battle with the reward
// not yet shown, plays the unlock. Pass clearCharacter when the hero or skin changes, so that the
// old figure is removed first.
void UI_UnitStarVariantEntry::UpdateData(const UnitAsset* unit, BaseCard* baseCard, bool clearCharacter) {
    character->characterAsset = unit;
    if (clearCharacter) {
        character->HideAndUnload();
        UtilityExtensions::DestroyChildren(*character, true);
    }
    asset = unit;
    card = baseCard;
    if (!card || !HasSeenInBattle()) {
        Lock();
    } else if (HasClaimedReward()) {
        ShowClaimed();
    } else if (HasSeenReward()) {
        ShowClaim();
    } else {
        ShowUnlock();
    }
}

void UI_UnitStarVariantEntry::ShowOnly(const Ref<Node>& state) {
    for (const Ref<Node>& each : {lockedState, claimState, claimedState}) each->SetActive(each == state);
}

void UI_UnitStarVariantEntry::ShowFigure(LockType lock) {
    character->SetLocked(lock);
    // The figure is unloaded and loaded again after its lock look is set, so that it comes back
    // with the current skin and look.
    character->HideAndUnload();
    character->ShowAndLoad();
}

void UI_UnitStarVariantEntry::Lock() {
    isLocked = true;
    character->HideAndUnload();
    UtilityExtensions::DestroyChildren(*character, true);
    ShowOnly(lockedState);
    AnimatorExtension::SetBool(lockAnimator, lockParameter, true);
}

void UI_UnitStarVariantEntry::ShowClaimed() {
    isLocked = false;
    ShowOnly(claimedState);
    ShowFigure(LockType::None);
}

void UI_UnitStarVariantEntry::ShowClaim() {
    isLocked = false;
    ShowOnly(claimState);
    ShowFigure(LockType::DropLocked);
    rewardText->SetText(Reward());
    AnimatorExtension::SetTrigger(claimAnimator, claimShowParameter);
}

void UI_UnitStarVariantEntry::ShowUnlock() {
    // Lock puts the closed chains in place for the sequence to open. It also sets isLocked, which
    // therefore has to be cleared afterwards, or skin changes would be ignored.
    Lock();
    isLocked = false;
    animRoutine = StartSequence(UnlockSequence());
}

Sequence UI_UnitStarVariantEntry::UnlockSequence() {
    // Gives the animator a frame with the flag that Lock set to true before it turns false.
    co_await NextFrame();
    AnimatorExtension::SetBool(lockAnimator, lockParameter, false);
    AudioSamplesExtension::Play(AudioSampleID::UI_ChainLock);
    co_await Seconds(unlockLength);
    // Recorded after the wait, so an unlock that is cut off plays again next time. With the record
    // made, UpdateData moves on to the claim.
    if (card) CardCollection().SetStarVariantRewardSeen(card->ID, variantID);
    UpdateData(asset, card, false);
}

void UI_UnitStarVariantEntry::OnLockTap() {
    if (IsBusy()) return;
    info->SetTrigger();
}

void UI_UnitStarVariantEntry::OnClaim() {
    if (!card || !HasSeenInBattle() || HasClaimedReward()) return;
    const int reward = Reward();
    HardCurrency().Gain(reward, "Star Level Reward");
    if (UI().particles) {
        // Without a target the particles are skipped; the currency has already been given.
        if (Node* target = UI().ParticleTarget(RewardType::Currency_Hard)) {
            const int count = ArtSettings().particles->GetParticleAmount(RewardType::Currency_Hard, reward);
            UI().particles->Fire(RewardType::Currency_Hard, lockedState.Get(), *target, count);
        }
    }
    // Recorded before the sequence starts, so a second tap during the animation is turned away by
    // the check at the top and pays nothing.
    CardCollection().SetStarVariantRewardClaimed(card->ID, variantID);
    animRoutine = StartSequence(ClaimSequence());
}

Sequence UI_UnitStarVariantEntry::ClaimSequence() {
    AnimatorExtension::SetTrigger(claimAnimator, claimHideParameter);
    co_await Seconds(claimDelay);
    // The claim is on record by now, so this shows the claimed state; false keeps UpdateData from
    // clearing the figure, as the hero is the same.
    UpdateData(asset, card, false);
}
