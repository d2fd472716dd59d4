// Owns the campaign's and the arena's quests, and serves the screens those of the menu tab that is open.
#pragma once

#include "game/root/game_behaviour.h"
#include "modes/quests/quest_data.h"
#include "ui/menu/menu_base.h"

class CampaignQuestController;
class EventQuestController;
class QuestControllerBase;
struct QuestControllerRemoteSettingsData;

class QuestSystem : public GameBehaviour {
public:
    void HandleUpdate() override;

    // May be called before the system is initialised.
    void HandleRemoteSettings(const QuestControllerRemoteSettingsData& settings) const;

    CampaignQuestController& Campaign() const;
    EventQuestController& Event() const;

    // Hiding the list leaves the type as it is.
    void ShowQuests(QuestType type);
    void HideQuests() { isListShown = false; }
    QuestType CurentQuestType() const { return currentQuestType; }

    // None while no list is shown.
    const std::vector<QuestState>* ActiveQuests() const;

    // These go to the controller of the current type.
    bool TryCompleteQuest(QuestID id, Node* claimedFrom) const;
    const QuestData* GetAvailableQuestData(QuestID id) const;

    bool IsRemovedQuestID(QuestID id) const;
    void CheatCompleteQuests() const;

    // For the list that was shown last.
    ::Event<> onActiveQuestsChanged;

    // Set by the scene.
    Ref<CampaignQuestController> campaignQuestController;
    Ref<EventQuestController> eventQuestController;

private:
    void OnInitialize() override;
    void OnMenuStateChanged(MenuState state);
    QuestControllerBase* CurrentController() const;
    void OnShownQuestsChanged() { onActiveQuestsChanged.Invoke(); }

    QuestType currentQuestType = QuestType::None;
    bool isListShown = false;
};

void BuildQuests(GameController& root);
