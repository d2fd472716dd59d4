// A quest as the battle results show it: the bar starts at nothing and the page fills it, with a burst when it is full.
#pragma once

#include "ui/quests/quest_visuals_base.h"

class ParticleSystem;

class UI_QuestVisualsBattleResults : public UI_QuestVisualsBase {
public:
    void UpdateQuest(const QuestState& quest, QuestType type);
    void ResetFillBar();

    Ref<ParticleSystem> completedParticle;
    Ref<Node> completedTick; // shown with the burst

private:
    void OnInitialize() override;
    void OnFilled();
};

// A card of the width of the place, for the results page.
UI_QuestVisualsBattleResults& AddBattleResultsQuest(Node& parent, std::string name, const Place& place);
