// What every card of a quest shows: its text, its progress and its reward.
#pragma once

#include <optional>

#include "game/root/game_behaviour.h"
#include "modes/quests/quest_data.h"

class Image;
class IntFillbar;
class Text;

class UI_QuestVisualsBase : public GameBehaviour {
public:
    QuestID QuestId() const { return questState ? questState->questID : QuestID::Invalid; }

    void SetDescription();
    // The bar goes to the quest's progress; the number counts along only when asked.
    void SetFillBar(bool animateText);
    void SetRewardIcon();

    Ref<Text> questText;
    Ref<IntFillbar> fillbar;
    Ref<Image> rewardIcon;
    QuestType currentType = QuestType::None;
    std::optional<QuestState> questState; // none for an empty place
};
