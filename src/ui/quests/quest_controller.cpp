/*
 * Keeps a row of quest cards in step with the run, the open tab and the list of active quests.
 * OnInitialize hooks up the events and then applies the current states by hand. A change of tab
 * clears the cards, shows the holder and restyles the cards before UpdateQuests deals out the
 * quests, since a card reads its type while it takes its quest.
 */
#include "ui/quests/quest_controller.h"

#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/run/game_mode_controller.h"
#include "modes/arena/event_game_mode.h"
#include "modes/quests/quest_system.h"
#include "ui/menu/bottom_ui.h"
#include "ui/quests/quest_art.h"
#include "ui/quests/quest_visuals.h"
#include "ui/shell/ui_controller.h"

void UI_QuestController::OnInitialize() {
    UI().MenuButtons().onMenuStateChanged.AddListener(this, &UI_QuestController::OnMenuStateChanged);
    GameMode().onRunStateChanged.AddLazyListener(this, &UI_QuestController::OnRunStateChanged);
    Quests().onActiveQuestsChanged.AddLazyListener(this, &UI_QuestController::OnActiveQuestsChanged);
    GameMode().eventGameMode->onEventCompleted.AddLazyListener(this, &UI_QuestController::OnEventCompleted);
    for (const Ref<UI_QuestVisuals>& card : questVisuals) card->Initialize(*this);
    OnRunStateChanged(GameMode().RunState());
    OnMenuStateChanged(menuState);
}

void UI_QuestController::HandleUpdate() {
    if (menuState != MenuState::Stages && menuState != MenuState::Events) return;
    for (const Ref<UI_QuestVisuals>& card : questVisuals) {
        if (card->GetNode().IsActiveInHierarchy()) card->HandleUpdate();
    }
}

void UI_QuestController::OnRunStateChanged(RunState state) {
    GetNode().SetActive(state == RunState::Menu);
}

void UI_QuestController::OnMenuStateChanged(MenuState state) {
    menuState = state;
    const bool shown = state == MenuState::Stages || state == MenuState::Events;
    // SetState ignores a state the card already has, so without this pass through None a card that
    // is Active on both tabs would not play its entrance again.
    DisableQuests();
    // Before the quests are dealt, because a card under an inactive holder leaves its animator
    // alone.
    questHolder->SetActive(shown);
    if (!shown) return;

    const QuestType type = state == MenuState::Stages ? QuestType::Campaign : QuestType::Event;
    if (const auto* setting = ArtSettings().quest->Get(type)) {
        RectTransform& holder = RectOf(*questHolder);
        Place place = holder.GetPlace();
        place.anchoredPosition.y = setting->yPosition;
        holder.SetPlace(place);
        for (const Ref<UI_QuestVisuals>& card : questVisuals) card->SetVisuals(*setting);
    }
    UpdateQuests(true);
}

void UI_QuestController::OnEventCompleted() {
    DisableQuests();
    UpdateQuests(true);
}

void UI_QuestController::DisableQuests() {
    for (const Ref<UI_QuestVisuals>& card : questVisuals) card->SetState(UI_QuestVisuals::QuestVisualState::None);
}

void UI_QuestController::UpdateQuests(bool reset) {
    const std::vector<QuestState>* quests = Quests().ActiveQuests();
    for (std::size_t i = 0; i < questVisuals.size(); ++i) {
        // Places past the end of the list, or all of them when there is no list, get null and
        // count as empty: with three cards and one quest, cards 1 and 2 get null.
        const QuestState* quest = quests && i < quests->size() ? &(*quests)[i] : nullptr;
        questVisuals[i]->UpdateQuest(quest, static_cast<int>(i), reset, false);
    }
}

void UI_QuestController::SetQuestCanvasEnabled(bool enabled) {
    canvas->SetEnabled(enabled);
}

UI_QuestVisuals* UI_QuestController::GetQuestVisual(QuestID id) const {
    for (const Ref<UI_QuestVisuals>& card : questVisuals) {
        // An empty card reports Invalid as its id, so the check keeps a search for Invalid from
        // finding one.
        if (card->questState && card->QuestId() == id) return card.Get();
    }
    return nullptr;
}
