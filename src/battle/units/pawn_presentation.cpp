#include <stdexcept>

#include "battle/grid/dynamic_grid.h"
#include "battle/presentation/character.h"
#include "battle/units/pawn_health_bar.h"
#include "battle/units/pawn_settings.h"
#include "battle/units/pawns_controller.h"
#include "battle/view/sprite_sorter.h"
#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "framework/animation/animator_extension.h"
#include "framework/extensions/utility_extensions.h"
#include "framework/text/set_text_core.h"
#include "game/audio/audio_service.h"
#include "game/cards/unit_card.h"
#include "game/player/player_controller.h"
#include "game/settings/art/icon_settings.h"

const ArtSettings::PawnSettings& Pawn::Looks() const {
    return *ArtSettings().pawn;
}

Load<Character> Pawn::LoadCharacter(int stars, bool defaultSkin) {
    return InstantiateAsyncCharacter(*unitAsset, stars, *characterContainer,
                                     defaultSkin ? 0 : unitCard->CurrentSkinIndex());
}

void Pawn::SpawnCharacter(int stars, bool defaultSkin) {
    UtilityExtensions::DestroyChildren(characterContainer);
    character = nullptr;
    SetStarLevel(stars);
    LoadCharacter(starLevel, defaultSkin).Then(this, [this](Character* loaded) {
        if (loaded) InitializeCharacter(*loaded);
    });
}

void Pawn::InitializeCharacter(Character& loaded) {
    character = loaded;
    loaded.Initialize(*this);
    ApplyTeamLook();
    SetupWeaponEffects();
    SetStarLevel(starLevel);
    CheckSeatedState(true);
}

// The unit's size is its own, not the rig's, so a boss stays as large as the world made it.
void Pawn::SetCharacter(Character& rig) {
    character = rig;
    ApplyTeamLook();
}

Color Pawn::GetColor() const {
    return team == ::Team::Enemy ? Looks().enemyCharacterColor : Color::White();
}

void Pawn::ApplyTeamLook() const {
    if (team == ::Team::INVALID) return;
    const bool isEnemy = team == ::Team::Enemy;
    if (character) character->SetEnemyGlowEnabled(isEnemy);
    const auto& looks = Looks();
    const Color& background = isEnemy ? looks.healthbarBackgroundEnemy : looks.healthbarBackgroundPlayer;
    healthBar->background->SetColor(background);
    levelBackground->SetColor(background);
    healthBar->fill->SetColor(isEnemy ? looks.healthbarFillEnemy : looks.healthbarFillPlayer);
    healthBar->fillSecondary->SetColor(isEnemy ? looks.healthbarSecondaryFillEnemy
                                               : looks.healthbarSecondaryFillPlayer);
}

void Pawn::CheckSeatedState(bool forceReapply) {
    const bool shouldSit = benched && !pickedUp && Pawns().IsAtUnitLimit();
    if (shouldSit == seated && !forceReapply) return;
    seated = shouldSit;
    // A rig that arrives later takes the stored state when it is initialised.
    if (character) {
        character->Sit(seated);
    } else {
        Log::Warning("[Pawn] Tried to set seated state when the character was not initialized yet.");
    }
    if (!seated) RestartBenchTimer();
}

void Pawn::UpdateSortingLayer(bool onBenchLayer, bool dragging) {
    sorter->SetIsBenched(onBenchLayer);
    sorter->SetIsDragging(dragging);
    sorter->SetSortingLayerID(onBenchLayer ? SortingLayers::bench : SortingLayers::gameplay);
    worldSpaceUI->sortingLayer = onBenchLayer ? SortingLayers::bench : SortingLayers::inGameUI;

    // The bench shows no health bars, so the stars take their place and stay clear of the field.
    restingOnBench = onBenchLayer && !dragging;
    PlaceFigure();
    PlaceOverhead();
}

// A place on the bench is one figure wide, so there every figure is drawn at the size of the smallest, and stands
// where the smallest does: grown by its stars or its rarity, a figure would reach over its neighbours, and stand
// lower, over the front of the seat.
void Pawn::PlaceFigure() const {
    float scale = figureScale;
    float shrink = 1;
    if (restingOnBench) {
        scale = benchFigureScale;
        const auto& looks = Looks();
        const float grown = GetNode().LocalScale().x;
        const float least = looks.scalePerLevel.front();
        if (looks.scaleUnits && !bossUnit && grown > least) shrink = least / grown;
    }
    figure->SetLocalScale(scale * shrink);
    figure->SetLocalPosition({0, feetHeight * shrink, 0});
}

// Over the head, but no higher than the squares' top edge: a bar of the top row would otherwise lie on the field's
// frame and cover what stands above the field.
void Pawn::PlaceOverhead() const {
    RectTransform& overhead = RectOf(worldSpaceUI->GetNode());
    float height = restingOnBench ? benchOverheadHeight : headLocation->LocalPosition().y;
    if (!restingOnBench && Grid().Size().y > 0) {
        const Node& node = GetNode();
        const float reach = RectOf(*stars.front().star->Parent()).BoundsIn(node).max.y - overhead.AnchoredPosition().y;
        const Vector3 at = Position();
        const float top = Grid().GetTopEdgeYPosition();
        height = std::min(height, node.InverseTransformPoint({at.x, top, at.z}).y - reach);
    }
    if (overhead.AnchoredPosition().y != height) overhead.SetAnchoredPosition({0, height});

    // The extra-star marker bobs over the middle of the square, or of the place on the bench, in front of the figure:
    // over the head it would reach onto the frame over the top row, or across the hero in the square above, and from
    // the bench onto the frame's foot; and the figure fills its square's width. The burst of the star given shines out
    // from behind it.
    const float markerHeight = -height / worldSpaceUI->GetNode().LocalScale().y;
    if (extraStarHeight != markerHeight) {
        extraStarHeight = markerHeight;
        RectOf(*extraStar).SetAnchoredPosition({0, markerHeight});
        RectOf(extraStarEffect->GetNode()).SetAnchoredPosition({0, markerHeight});
    }
}

void Pawn::SetFacingDirection(bool flipped) {
    if (isFacingRight != flipped) return;
    isFacingRight = !flipped;
    characterContainer->SetLocalScale({flipped ? -1 : 1, 1, 1});
}

void Pawn::StartWalking() const {
    if (character) character->StartWalking();
}

void Pawn::StopWalking() const {
    if (character) character->StopWalking();
}

void Pawn::ApplyStarLevel(int shownStars, bool fromMerge, Character* nextCharacter) {
    const auto& looks = Looks();
    const auto index = static_cast<std::size_t>(shownStars - 1);
    healthBar->rectTransform->SetSize(
        {unitAsset->healthbarLength.at(index) * looks.healthbarBaseWidth, looks.healthbarBaseHeight});
    for (std::size_t i = 0; i < stars.size(); ++i) {
        stars[i].star->SetActive(i <= index);
        if (looks.scaleStars) stars[i].star->SetLocalScale(looks.starScalePerLevel[index]);
    }
    if (nextCharacter) {
        UtilityExtensions::Hide(character);
        UtilityExtensions::Show(nextCharacter);
        nextCharacter->SetStartMode(fromMerge);
        nextCharacter->Sit(seated);
    }
    MoveWeaponEffectsToSocket();
    if (looks.scaleUnits && !bossUnit) ApplyScale(shownStars);
    ShowUI();
}

void Pawn::ApplyScale(int shownStars) const {
    const auto& looks = Looks();
    float scale = looks.scalePerLevel.at(static_cast<std::size_t>(shownStars - 1));
    if (looks.scaleRarity && unitAsset->Rarity() == Card::Rarity::Legendary) scale *= looks.scaleRarityLegendary;
    if (looks.scaleRarity && unitAsset->Rarity() == Card::Rarity::Epic) scale *= looks.scaleRarityEpic;
    GetNode().SetLocalScale(scale);
    PlaceFigure();
    // Bars of one length for every figure, so that a large figure's do not reach over its neighbours'.
    worldSpaceUI->GetNode().SetLocalScale(overheadScale / scale);
}

Load<Character> Pawn::PrepareForMerge(int nextStars) {
    Load<Character> load = LoadCharacter(nextStars, team == ::Team::Enemy);
    load.Then(this, [this](Character* loaded) {
        if (loaded) loaded->Initialize(*this);
    });
    return load;
}

void Pawn::OnMergeCompleted(Character& newCharacter) {
    if (character) character->GetNode().Destroy();
    character = newCharacter;
    ApplyTeamLook();
    CheckSeatedState(true);
    SetupWeaponEffects();
}

void Pawn::VisualizeMergeTarget() const {
    if (character) character->StartMergeTargetAnimation(starLevel > 1);
}

void Pawn::VisualizeMergeSource(bool flipped) {
    SetFacingDirection(flipped);
    if (character) character->StartMergeSourceAnimation(starLevel > 1);
}

void Pawn::SetMergeableVisuals(bool mergeable) const {
    const auto& stocks = ArtSettings().stocks;
    for (const Star& mark : stars) mark.starImage->SetColor(mergeable ? stocks.mergableColor : stocks.baseColor);
    if (character) character->SetMergableGlowEnabled(mergeable, starLevel > 1);
}

void Pawn::ShowUI() const {
    worldSpaceUI->SetEnabled(true);
}

void Pawn::HideUI() const {
    worldSpaceUI->SetEnabled(false);
}

void Pawn::ForceRefreshUI() {
    StartSequence(RefreshUI());
}

// Switching the interface off and on lays out what it holds afresh, for the rig and the stars that a merge has just
// shown.
Sequence Pawn::RefreshUI() {
    co_await NextFrame();
    worldSpaceUI->GetNode().SetActive(false);
    worldSpaceUI->GetNode().SetActive(true);
    UpdateStatsUiPosition();
}

void Pawn::ShowStatsUI(bool show) const {
    UtilityExtensions::Show(statsUI, show);
    AnimatorExtension::SetTrigger(statsAnimator, statsShowAnim);
    UpdateStatsUiPosition();
    attackStat->SetText(Math::TruncateToInt(Damage()));
    healthStat->SetText(maxHealth);
    const UnitType role = unitAsset->types.front();
    icon->SetSprite(ArtSettings().icons->GetIcon(role));
    typeName->SetText(ArtSettings().icons->GetName(role));
}

void Pawn::UpdateStatsUiPosition() const {
    Vector3 position = statsUI->GetNode().LocalPosition();
    position.x = Position().x > 0 ? -statsPosition : statsPosition;
    statsUI->GetNode().SetLocalPosition(position);
}

void Pawn::ShowExtraStar(bool show) const {
    extraStar->SetActive(show);
}

void Pawn::ShowExtraStarSelection(bool show) const {
    extraStarBorder->SetActive(show);
}

void Pawn::ShowExtraStarEffect() {
    StartSequence(PlayExtraStarEffect());
}

Sequence Pawn::PlayExtraStarEffect() {
    UtilityExtensions::Show(extraStarEffect);
    AnimatorExtension::SetTrigger(extraStarEffect, extraStarShow);
    co_await Seconds(extraStarEffectLength);
    UtilityExtensions::Hide(extraStarEffect);
}

void Pawn::SetupWeaponEffects() {
    const auto create = [this](const TemplateReference& look) -> Node* {
        if (!look) return nullptr;
        Node& effect = Instantiate(look.Get(), characterContainer.Get());
        effect.SetActive(false);
        return &effect;
    };
    weaponEffectNormal = create(unitAsset->weaponEffectNormal);
    weaponEffectSpecial = create(unitAsset->weaponEffectSpecial);
    MoveWeaponEffectsToSocket();
}

void Pawn::MoveWeaponEffectsToSocket() const {
    for (Node* effect : {weaponEffectNormal.Get(), weaponEffectSpecial.Get()}) {
        if (!effect || !character) continue;
        Node* socket = character->GetSocket(CharacterSocket::Weapon);
        if (!socket) {
            throw std::logic_error(Format("Character {0} is missing the Weapon socket", character->GetNode().Name()));
        }
        effect->SetParent(socket);
        UtilityExtensions::ResetTransform(effect);
    }
}

void Pawn::ShowWeaponEffects() const {
    if (!unitAsset->attackAutoDisplayWeaponEffects) return;
    UtilityExtensions::Show(weaponEffectNormal, !useSpecialAttack);
    UtilityExtensions::Show(weaponEffectSpecial, useSpecialAttack);
}

void Pawn::HideWeaponEffects() const {
    if (!unitAsset->attackAutoDisplayWeaponEffects) return;
    UtilityExtensions::Hide(weaponEffectNormal);
    UtilityExtensions::Hide(weaponEffectSpecial);
}

void Pawn::SetBattleSpeed(float speed) {
    battleSpeed = speed;
    if (Player().IsDoubleSpeedActive()) StopAllSamples();
}

SampleHandle Pawn::AudioPlay(AudioSampleID sampleId, const SampleCallback& whenDone, float delay) const {
    if (Player().IsDoubleSpeedActive()) return nullptr;
    return Audio().Play(sampleId, whenDone, delay);
}

SampleHandle Pawn::PlayAttackSample(const DelayedAudioSample& sample, void (Pawn::*whenDone)()) {
    if (benched || sample.sample == AudioSampleID::Silent) return nullptr;
    return AudioPlay(sample.sample, SampleCallback(this, whenDone), sample.delay);
}

void Pawn::PlayAttackStartSample() {
    attackStartSound = PlayAttackSample(unitAsset->GetAttackStartSample(), &Pawn::ResetAttackStartSample);
}

void Pawn::PlayAttackHitSample() {
    attackHitSound = PlayAttackSample(unitAsset->GetAttackHitSample(starLevel), &Pawn::ResetAttackHitSample);
}

void Pawn::PlayAnimationTriggeredSample(int type) const {
    if (type == 0 && !benched) AudioPlay(unitAsset->GetAttackAnimationEventSample());
}

void Pawn::StopAttackStartSample() {
    if (attackStartSound) attackStartSound->Stop({this, &Pawn::ResetAttackStartSample});
}

void Pawn::StopAttackHitSample() {
    if (attackHitSound) attackHitSound->Stop({this, &Pawn::ResetAttackHitSample});
}

void Pawn::StopAllSamples() {
    StopAttackHitSample();
    StopAttackStartSample();
}
