// A card of the world or stage list: its preview, whether it is done, being played or still locked, and the light
// that marks the one in the middle.
#pragma once

#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "framework/animation/animator_parameter.h"
#include "game/cards/card_id.h"
#include "ui/widgets/snapping_scroll_rect.h"

class Animator;
class Image;
class InfoPopUp;
class RectTransform;
class SmartButton;

NAMED_ENUM(WorldStageState, INVALID = 0, Completed = 1, Locked = 2, InProgress = 3);

class UI_WorldStagePreview : public Component {
public:
    // Keeps each image's colour.
    void SetOpacity(float alpha) const;

    std::vector<Ref<Image>> images;
};

class UI_WorldStageVisual : public ISnappingScrollRectEntry {
public:
    void UpdateWorldVisual(WorldTheme theme, WorldStageState state, const std::string& popUpText);
    void UpdateStageVisual(WorldTheme theme, WorldStageState state, const std::string& popUpText, int stageIndex);
    void SetState(WorldStageState state, bool isActive, bool animate);
    void UpdateState(bool animate);
    void SetParticles(bool isActive);

    // Scales the card, and fades its preview, by how far it is from the middle of the list.
    void OnDragUpdated();
    void ShowLockedInfo();

    bool IsActive() const override;

    WorldStageState CurState() const { return curState; }
    UI_WorldStagePreview* Preview() const { return preview.Get(); }
    bool ShowsParticles() const;

    Ref<UI_SnappingScrollRect> scrollRect;
    Ref<Animator> animator;
    Ref<Node> previewParent;
    Ref<Image> glow;
    Ref<RectTransform> rectTransform;
    Ref<InfoPopUp> popUp;
    Ref<SmartButton> lockedButton;
    AnimatorParameter lockBoolParameter = "Locked";
    AnimatorParameter completeBoolParameter = "Completed";
    AnimatorParameter lockedStateParameter = "Locked";
    AnimatorParameter completedStateParameter = "Completed";
    float unlockAnimationDelay = 1; // seconds
    // The highlight of the theme while this card shows it. Another card of the theme may take it away.
    Ref<Node> effect;

private:
    void OnInitialize() override;
    void ShowPreview(WorldTheme theme, Sprite sprite, int index);

    WorldStageState curState = WorldStageState::INVALID;
    WorldTheme theme = WorldTheme::Medieval;
    Ref<UI_WorldStagePreview> preview;
};

// The card's template, for entries of that size.
void BuildWorldStageVisual(Node& node, Vector2 size);
