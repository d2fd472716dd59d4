/*
 * Fills in what a quest card shows: the text, the bar and the reward icon. The methods work from
 * questState and currentType, so both have to be set before a call, and with no quest they change
 * nothing. SetDescription also sets the icon, while SetFillBar is left to the caller, who picks
 * the moment.
 */
#include "ui/quests/quest_visuals_base.h"

#include <algorithm>

#include "economy/lootboxes/lootbox_controller.h"
#include "engine/format/format.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "framework/ui/fillbar.h"
#include "game/settings/art/icon_settings.h"
#include "modes/quests/campaign_quest_controller.h"
#include "modes/quests/event_quest_controller.h"
#include "modes/quests/quest_system.h"
#include "ui/kit/icons.h"

void UI_QuestVisualsBase::SetDescription() {
    SetRewardIcon();
    if (!questState) return;
    const QuestControllerBase& controller = currentType == QuestType::Event
                                                ? static_cast<const QuestControllerBase&>(Quests().Event())
                                                : static_cast<const QuestControllerBase&>(Quests().Campaign());
    const QuestData* data = controller.GetAvailableQuestData(questState->questID);
    // Without data for the quest the text is the bare goal, for example "50".
    const std::string pattern = data ? data->questFormat : "{0}";
    switch (questState->questID) {
        case QuestID::ReachRoundInWorld:
            // targetWorld counts from 0 and the text counts worlds from 1, so index 2 is written
            // as 3.
            questText->SetText(Format(pattern, questState->goal, questState->targetWorld + 1));
            break;
        case QuestID::DefeatSpecificEnemies:
            questText->SetText(Format(pattern, questState->goal, ArtSettings().icons->GetName(questState->unitType)));
            break;
        default:
            questText->SetText(Format(pattern, questState->goal));
    }
}

void UI_QuestVisualsBase::SetFillBar(bool animateText) {
    if (!questState) return;
    // Progress below zero is shown as 0; progress above the goal is passed on as it is.
    fillbar->SetText(std::max(questState->progress, 0), 0, questState->goal, true, animateText, !animateText);
}

void UI_QuestVisualsBase::SetRewardIcon() {
    if (!questState) return;
    const CampaignQuestController& campaign = Quests().Campaign();
    // A campaign that gives a lootbox for every quest overrides the quest's own reward here,
    // except for tutorial quests. The box then follows the target world.
    if (currentType == QuestType::Campaign && campaign.EveryQuestShouldGiveLootbox() && !questState->isTutorial) {
        rewardIcon->SetSprite(Lootboxes().GetLootboxIcon(campaign.GetLootboxIdForWorldIndex(questState->targetWorld)));
        return;
    }
    if (questState->reward.type == RewardType::BattlePassExperience) {
        rewardIcon->SetSprite(Icons::pass);
    } else if (questState->reward.IsLootbox()) {
        rewardIcon->SetSprite(Lootboxes().GetLootboxIcon(questState->reward.LootboxId()));
    }
}
