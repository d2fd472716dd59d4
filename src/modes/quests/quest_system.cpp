/*
 * Sends a screen's requests to one of two quest controllers, picked by currentQuestType, while
 * updates, remote settings and cheats go to both. A change of menu picks the type and moves the
 * listener to the controller now shown, whose changes are passed on as the system's own event.
 * BuildQuests sets the two controller references before it uses the system, since Campaign() and
 * Event() dereference them.
 */
#include "modes/quests/quest_system.h"

#include <algorithm>

#include "game/root/game_controller.h"
#include "game/run/game_mode_controller.h"
#include "game/settings/game_settings.h"
#include "modes/quests/campaign_quest_controller.h"
#include "modes/quests/event_quest_controller.h"
#include "modes/quests/quest_remote_settings.h"
#include "modes/quests/quest_settings.h"
#include "ui/menu/bottom_ui.h"
#include "ui/shell/ui_controller.h"

namespace {

// What quests/catalogues.json is read into; BuildQuests moves each list into its own controller.
struct QuestCatalogues {
    std::vector<QuestData> campaign;
    std::vector<QuestData> event;

    RECORD(QuestCatalogues, campaign, event);
};

} // namespace

void QuestSystem::OnInitialize() {
    UI().MenuButtons().onMenuStateChanged.AddListener(this, &QuestSystem::OnMenuStateChanged);
    Campaign().Initialize(*this);
    Event().Initialize(*this);
    if (GameMode().CampaignActive()) currentQuestType = QuestType::Campaign;
    // Tested second, so the event type wins if both modes are active. Only the type is set here:
    // isListShown stays false until a menu tab calls ShowQuests.
    if (GameMode().EventActive()) currentQuestType = QuestType::Event;
}

// The strip of quests is on the arena's tab and on the campaign's stages.
void QuestSystem::OnMenuStateChanged(MenuState state) {
    if (state == MenuState::Events) {
        ShowQuests(QuestType::Event);
    } else if (state == MenuState::Stages) {
        ShowQuests(QuestType::Campaign);
    } else {
        HideQuests();
    }
}

void QuestSystem::HandleUpdate() {
    Campaign().HandleUpdate();
    Event().HandleUpdate();
}

void QuestSystem::HandleRemoteSettings(const QuestControllerRemoteSettingsData& settings) const {
    Campaign().HandleRemoteSettings(settings);
    Event().HandleRemoteSettings(settings);
}

CampaignQuestController& QuestSystem::Campaign() const {
    return *campaignQuestController;
}

EventQuestController& QuestSystem::Event() const {
    return *eventQuestController;
}

QuestControllerBase* QuestSystem::CurrentController() const {
    switch (currentQuestType) {
        case QuestType::Campaign:
            return &Campaign();
        case QuestType::Event:
            return &Event();
        default:
            return nullptr;
    }
}

void QuestSystem::ShowQuests(QuestType type) {
    // Without this, opening the same tab twice would leave two listeners, and the other type's
    // changes would pass for those of the list shown. HideQuests leaves the listener in place.
    if (QuestControllerBase* previous = CurrentController()) previous->onActiveQuestsChanged.RemoveListeners(this);
    currentQuestType = type;
    QuestControllerBase* shown = CurrentController();
    isListShown = shown != nullptr;
    if (!shown) return;
    shown->onActiveQuestsChanged.AddListener(this, &QuestSystem::OnShownQuestsChanged);
    // Runs once the listener is on, so that a change announced by the filtering reaches the
    // screens.
    shown->FilterOutRemovedQuestTypes();
}

const std::vector<QuestState>* QuestSystem::ActiveQuests() const {
    // Only ShowQuests sets isListShown, and only when it found a controller, so
    // CurrentController() is not null here.
    return isListShown ? &CurrentController()->ActiveQuests() : nullptr;
}

bool QuestSystem::TryCompleteQuest(QuestID id, Node* claimedFrom) const {
    // Depends on the type alone, so a quest can still be claimed while the list is hidden.
    QuestControllerBase* controller = CurrentController();
    return controller && controller->TryCompleteQuest(id, claimedFrom);
}

const QuestData* QuestSystem::GetAvailableQuestData(QuestID id) const {
    const QuestControllerBase* controller = CurrentController();
    return controller ? controller->GetAvailableQuestData(id) : nullptr;
}

bool QuestSystem::IsRemovedQuestID(QuestID id) const {
    return std::ranges::count(GameSettings().quest->removedQuestIDs, id) > 0;
}

void QuestSystem::CheatCompleteQuests() const {
    Campaign().CheatCompleteQuests();
    Event().CheatCompleteQuests();
}

void BuildQuests(GameController& root) {
    Node& node = root.GetNode().AddChild("Quests");
    auto& system = node.Add<QuestSystem>();
    system.campaignQuestController = node.Add<CampaignQuestController>();
    system.eventQuestController = node.Add<EventQuestController>();
    root.quests = system;

    auto catalogues = LoadDataFile<QuestCatalogues>("quests/catalogues.json");
    // The catalogues go in before the remote settings are handled, so that the settings meet
    // controllers that already hold their quests.
    system.Campaign().quests = std::move(catalogues.campaign);
    system.Event().quests = std::move(catalogues.event);
    system.HandleRemoteSettings(QuestControllerRemoteSettings().data.remoteSettings);
}
