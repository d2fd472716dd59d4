/*
 * Draws one card of the world or stage list and keeps its picture, animator and light in step with
 * its state. The two update methods replace the picture, put the light out and jump to the state's
 * look, while SetState changes the state alone and can leave the movement to the animator. The
 * light is shared by the cards of a theme, so a card checks that the effect still hangs under its
 * own node before it counts it as shown or hands it back. Dragging the list ends in OnDragUpdated,
 * which sizes and fades the card.
 */
#include "ui/worlds/world_stage_visual.h"

#include "battle/presentation/effect_controller.h"
#include "battle/presentation/enemy_glow.h"
#include "engine/animation/animator.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "framework/animation/animator_extension.h"
#include "framework/logging/dev_log.h"
#include "game/settings/art/world_settings.h"
#include "screens/widgets/info_pop_up.h"
#include "ui/kit/kit.h"
#include "ui/kit/smart_controls.h"
#include "ui/widgets/snapping_scroll_settings.h"

void UI_WorldStagePreview::SetOpacity(float alpha) const {
    for (const Ref<Image>& image : images) {
        if (image) image->SetColor(image->GetColor().WithAlpha(alpha));
    }
}

void UI_WorldStageVisual::OnInitialize() {
    scrollRect->onDragUpdated.AddListener(this, &UI_WorldStageVisual::OnDragUpdated);
    lockedButton->onClick.AddListener(this, &UI_WorldStageVisual::ShowLockedInfo);
}

bool UI_WorldStageVisual::ShowsParticles() const {
    return effect && effect->Parent() == &GetNode() && effect->IsActiveSelf();
}

bool UI_WorldStageVisual::IsActive() const {
    return IsActiveAndEnabled();
}

void UI_WorldStageVisual::ShowLockedInfo() {
    popUp->SetTrigger();
}

void UI_WorldStageVisual::UpdateWorldVisual(WorldTheme value, WorldStageState state, const std::string& popUpText) {
    const ArtSettings::WorldSettings* world = nullptr;
    try {
        // Settings that cannot be had count as a missing picture: `world` stays null, and
        // ShowPreview gets an empty sprite, which it logs before it removes the old preview.
        world = &ArtSettings().GetWorldSettings(value);
    } catch (const std::exception&) {
    }
    ShowPreview(value, world ? world->GetWorldPreview() : Sprite(), -1);
    curState = state;
    SetParticles(false);
    UpdateState(false);
    popUp->SetPopUpTextFormat(popUpText);
}

void UI_WorldStageVisual::UpdateStageVisual(WorldTheme value, WorldStageState state, const std::string& popUpText,
                                            int stageIndex) {
    const ArtSettings::WorldSettings* world = nullptr;
    try {
        world = &ArtSettings().GetWorldSettings(value);
    } catch (const std::exception&) {
    }
    ShowPreview(value, world ? world->GetStagePreview(stageIndex) : Sprite(), stageIndex);
    curState = state;
    SetParticles(false);
    UpdateState(false);
    popUp->SetPopUpTextFormat(popUpText);
}

void UI_WorldStageVisual::ShowPreview(WorldTheme value, Sprite sprite, int index) {
    theme = value;
    if (!sprite) {
        DevLog::LogError("Visuals", "Theme {0} could not find a suitable preview, index: {1}", EnumName(value), index);
        if (preview) preview->GetNode().Destroy();
        preview = {};
        return;
    }
    // Gone at once, so that the old picture and the new one do not stand under the parent
    // together.
    if (preview) preview->GetNode().DestroyImmediate();
    Image& picture = Kit::Icon(*previewParent, "Preview", Place::Fill(), sprite);
    auto& shown = picture.GetNode().Add<UI_WorldStagePreview>();
    shown.images.emplace_back(picture);
    preview = shown;
    // This lookup needs no catch, since both callers get a sprite only from settings that were
    // found.
    glow->SetColor(ArtSettings().GetWorldSettings(value).glowColor);
    // The new picture knows nothing of the card's place in the list, so its opacity is set now and
    // not at the next drag.
    OnDragUpdated();
}

void UI_WorldStageVisual::SetState(WorldStageState state, bool isActive, bool animate) {
    // The state goes first, because both calls below read curState.
    curState = state;
    SetParticles(isActive);
    UpdateState(animate);
}

void UI_WorldStageVisual::UpdateState(bool animate) {
    if (!IsActiveAndEnabled()) return;
    AnimatorExtension::SetBool(animator, lockBoolParameter, curState == WorldStageState::Locked);
    AnimatorExtension::SetBool(animator, completeBoolParameter, curState == WorldStageState::Completed);
    // An animated change leaves the movement to the two flags; otherwise the animator is also sent
    // straight to the state. InProgress is simply both flags off.
    if (animate) return;
    if (curState == WorldStageState::Locked) animator->Play(lockedStateParameter);
    if (curState == WorldStageState::Completed) animator->Play(completedStateParameter);
}

void UI_WorldStageVisual::SetParticles(bool isActive) {
    // A locked card stays dark even when asked to light up.
    const bool lit = isActive && (curState == WorldStageState::Completed || curState == WorldStageState::InProgress);
    glow->GetNode().SetActive(lit);
    WorldStageEffects& effects = *Effects().worldStageEffects;
    if (!lit) {
        // The effect may have moved on to a card of the other tab, which still shows it.
        if (effect && effect->Parent() == &GetNode()) effects.Deactivate(effect.Get());
        effect = nullptr;
        return;
    }
    effect = effects.Activate(theme, GetNode());
    // The cards take the size that the screen leaves them.
    if (effect) effect->SetLocalScale(rectTransform->Size().x / WorldStageEffects::cardSide);
}

// A card 200 wide has a half of 100. At 25 from the middle its nearness is 0.75, in the middle it
// is 1, and from 100 onwards it is 0. The curves turn that into scale and opacity.
void UI_WorldStageVisual::OnDragUpdated() {
    if (!scrollRect || !IsActiveAndEnabled()) return;
    const float half = rectTransform->Size().x / 2;
    // A card that has no width yet would make the division below one by zero.
    if (half <= 0) return;
    const ScrollControl& control = *scrollRect->scrollControl;
    const float distance = std::abs(control.CurrentPosition().x - control.GetScreenPositionOfChild(GetNode()).x);
    const float nearness = 1 - std::min(distance, half) / half;
    const auto& curves = *ArtSettings().snappingScroll;
    GetNode().SetLocalScale(curves.GetScale(nearness));
    if (preview) preview->SetOpacity(curves.GetOpacity(nearness));
}
