/*
 * Shows a quest with an empty bar and answers the bar's onFilled with the tick and a burst;
 * UpdateQuest leaves the filling to the page.
 */
#include "ui/quests/quest_visuals_battle_results.h"

#include "engine/particles/particle_system.h"
#include "framework/ui/fillbar.h"

void UI_QuestVisualsBattleResults::OnInitialize() {
    fillbar->onFilled.AddLazyListener(this, &UI_QuestVisualsBattleResults::OnFilled);
}

void UI_QuestVisualsBattleResults::UpdateQuest(const QuestState& quest, QuestType type) {
    questState = quest;
    currentType = type;
    // Reads the quest and the type, so both are set first.
    SetDescription();
    ResetFillBar();
    GetNode().SetActive(true);
}

void UI_QuestVisualsBattleResults::ResetFillBar() {
    if (!questState) return;
    completedTick->SetActive(false);
    // The goal goes in with zero progress, so the bar starts empty on the scale of this quest.
    fillbar->SetText(0, 0, questState->goal, false, false, true);
}

void UI_QuestVisualsBattleResults::OnFilled() {
    completedTick->SetActive(true);
    if (completedParticle) completedParticle->Play();
}
