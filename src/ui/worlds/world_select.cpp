/*
 * Shows the campaign's worlds as cards and follows the one in the middle of the list. The cards
 * are made once, at initialization; Open() refreshes their states and picks the unlocked world,
 * and each change of target stores the new world index and updates the title, start button and
 * progress bar. The start button leads on to the stages instead of starting a run.
 */
#include "ui/worlds/world_select.h"

#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "framework/text/set_text_core.h"
#include "modes/campaign/campaign_game_mode.h"
#include "modes/campaign/campaign_settings.h"
#include "tutorial/tutorial_controller.h"
#include "ui/kit/smart_controls.h"
#include "ui/menu/bottom_ui.h"
#include "ui/shell/ui_controller.h"

void UI_WorldProgressMark::SetActive(bool active) const {
    checkMark->SetActive(active);
    checkMarkShadow->SetActive(active);
    image->SetColor(active ? imageColorActive : imageColorInactive);
}

// The marks split the bar into n - 1 equal gaps. With 5 stages and unlockedStage 2 the fill is
// 2/4, which ends at mark 2; marks 0 and 1 are ticked and mark 2, the stage in progress, is not.
void UI_WorldProgressBar::UpdateBar(int stageCount, int unlockedStage) {
    const int n = stageCount;
    progressBarTransform->GetNode().SetActive(n != 1);
    // One stage would divide by zero; its bar is hidden anyway.
    const float fill = n > 1 ? static_cast<float>(unlockedStage) / static_cast<float>(n - 1) : 0;
    // unlockedStage may equal stageCount: 5 of 5 gives 1.25, cut to 1, and every mark is ticked.
    progressBar->SetFillAmount(std::clamp(fill, 0.0f, 1.0f));
    // Marks are only ever added; the loop below hides those beyond the current world's stages and
    // shows them again when needed.
    while (std::ssize(marks) < n) {
        Node& node = Instantiate(prefab, socket.Get());
        marks.emplace_back(node.Require<UI_WorldProgressMark>());
    }
    const float width = progressBarTransform->Size().x;
    for (int k = 0; k < std::ssize(marks); ++k) {
        UI_WorldProgressMark& mark = *marks[k];
        mark.GetNode().SetActive(k < n);
        if (k >= n) continue;
        // On a bar 640 wide, 5 stages put the marks at 0, 160, 320, 480 and 640.
        const float x = n > 1 ? width / static_cast<float>(n - 1) * static_cast<float>(k) : width / 2;
        RectOf(mark.GetNode()).SetAnchoredPosition({x, 0});
        mark.SetActive(k < unlockedStage);
    }
}

void UI_WorldSelect::OnInitialize() {
    UI_WorldStageBase::OnInitialize();
    const auto& settings = *GameSettings().campaign;
    while (std::ssize(visuals) < settings.WorldCount()) CreateVisual();
    for (int i = 0; i < std::ssize(visuals); ++i) {
        UI_WorldStageVisual& visual = *visuals[i];
        // There can be more cards than worlds; the surplus gets no definition and is hidden.
        const auto* world = i < settings.WorldCount() ? &settings.Worlds()[i] : nullptr;
        if (!world) {
            visual.GetNode().SetActive(false);
            continue;
        }
        // This tab does not override CreateVisual(), so new cards are tied to the list here,
        // before Initialize().
        visual.scrollRect = uiSnappingScrollRect;
        visual.Initialize(*this);
        visual.UpdateWorldVisual(world->ThemeID(), StateOf(i), Format("World {0}", i));
    }
}

WorldStageState UI_WorldSelect::StateOf(int world) const {
    if (world < UnlockedWorldIndex()) return WorldStageState::Completed;
    if (world == UnlockedWorldIndex()) return WorldStageState::InProgress;
    return WorldStageState::Locked;
}

void UI_WorldSelect::OnStartButtonPressed() {
    UI().MenuButtons().ChangeMenuState(MenuState::Stages);
}

void UI_WorldSelect::OnMenuStateChanged(MenuState state) {
    if (state == MenuState::Worlds) {
        Open();
    } else {
        Close();
    }
}

void UI_WorldSelect::OnTutorialChanged() {
    uiSnappingScrollRect->EnableTutorialScroll(!Tutorial().IsTutorialBlockingElement(Element::WorldSelectScroll));
}

void UI_WorldSelect::Open() {
    UI_WorldStageBase::Open();
    const int count = GameSettings().campaign->WorldCount();
    for (int i = 0; i < std::min<int>(count, std::ssize(visuals)); ++i) {
        visuals[i]->SetState(StateOf(i), i == CurrentWorldIndex(), false);
    }
    // An unlocked index at or past the world count has no card, so the current world is then kept.
    if (UnlockedWorldIndex() < count) SetCurrentWorldIndex(UnlockedWorldIndex());
    ShowCards(count);
}

void UI_WorldSelect::OnScrollTargetChanged() {
    const int index = uiSnappingScrollRect->CurrentTargetIndex();
    const auto* world = GameSettings().campaign->GetCampaignWorldDefinition(index);
    // A target without a world, such as -1 for none, leaves the tab as it was.
    if (!world) return;
    SetCurrentWorldIndex(index);
    // Same rule as StateOf(): completed worlds and the one in progress can be entered, later ones
    // only looked at.
    startButton->SetInteractable(index <= UnlockedWorldIndex());
    titleText->SetTextNoFormat(Format(titleNameFormat, index + 1, world->GetData().worldName));
    for (int i = 0; i < std::ssize(visuals); ++i) visuals[i]->SetParticles(i == index);
    progressBar->UpdateBar(world->GetData().StageCount(),
                           GetCurrentUnlockedStageIndex(index, world->GetData().StageCount()));
}
