// The row of quest cards at the top of the menu's stage screen and arena tab. It shows the quests of the tab that is
// open, and hides during a run and on the other tabs.
#pragma once

#include <vector>

#include "game/root/game_behaviour.h"
#include "game/run/run_state.h"
#include "modes/quests/quest_data.h"
#include "ui/menu/menu_base.h"

class Canvas;
class UI_QuestVisuals;

class UI_QuestController : public GameBehaviour {
public:
    // Only on the stage screen and the arena tab.
    void HandleUpdate() override;

    void UpdateQuests(bool reset);
    void DisableQuests();
    // A page that covers the menu switches the strip off.
    void SetQuestCanvasEnabled(bool enabled);
    // None when no card shows the quest.
    UI_QuestVisuals* GetQuestVisual(QuestID id) const;

    // The bottom bar's change of tab.
    void OnMenuStateChanged(MenuState state);

    Ref<Node> questHolder;
    Ref<Canvas> canvas;
    std::vector<Ref<UI_QuestVisuals>> questVisuals; // in the order of the places

private:
    void OnInitialize() override;
    void OnRunStateChanged(RunState state);
    void OnActiveQuestsChanged() { UpdateQuests(false); }
    void OnEventCompleted();

    MenuState menuState = MenuState::None;
};

// The strip's height; the quest art places its middle. Screens under it keep clear of it.
inline constexpr float questStripHeight = 250;

// The strip, across the top of its parent, with a card for every place that a quest can take.
UI_QuestController& BuildQuestStrip(Node& parent, int places);
