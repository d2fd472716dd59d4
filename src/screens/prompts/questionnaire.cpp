/*
 * Waits for a quiet moment in the menu and then asks about the questionnaire. Each run state
 * change stops the earlier wait and, in the menu with the conditions met, starts OpenWhenQuiet,
 * which looks again every frame until it can ask. The reply saves the settings' version as seen,
 * which makes AreConditionsMet false until that version rises.
 */
#include "screens/prompts/questionnaire.h"

#include <cstdint>

#include "engine/core/application.h"
#include "engine/records/data_file.h"
#include "game/root/game_controller.h"
#include "game/run/game_mode_controller.h"
#include "game/settings/game_settings.h"
#include "modes/campaign/campaign_game_mode.h"
#include "platform/link_opener.h"
#include "platform/platform.h"
#include "tutorial/tutorial_controller.h"
#include "ui/menu/bottom_ui.h"
#include "ui/pages/ui_page_controller.h"
#include "ui/shell/ui_controller.h"

QuestionnaireSettings QuestionnaireSettings::Authored() {
    return LoadDataFile<QuestionnaireSettings>("prompts/questionnaire.json");
}

void QuestionnaireController::OnInitialize() {
    PersistedGameBehaviour::OnInitialize();
    settings = *GameSettings().questionnaire;
    GameMode().onRunStateChanged.AddLazyListener(this, &QuestionnaireController::OnRunStateChanged);
}

// World and stage are compared each on its own, as the settings expect.
bool QuestionnaireController::AreConditionsMet() const {
    const Ref<CampaignGameMode>& campaign = GameMode().campaignGameMode;
    if (!campaign) return false;
    // The indices count from 0 and the settings from 1; widening first keeps the + 1 from
    // overflowing. With both settings at 2, world index 1 and stage index 1 pass, but world index
    // 2 with stage index 0 fails, since 1 < 2.
    return std::int64_t{campaign->UnlockedWorldIndex()} + 1 >= settings.worldToUnlock &&
           std::int64_t{campaign->UnlockedStageIndex()} + 1 >= settings.stageToUnlock &&
           State().questionnaireVersion < settings.version;
}

void QuestionnaireController::OnRunStateChanged(RunState runState) {
    openSequence.Stop();
    if (runState == RunState::Menu && AreConditionsMet()) openSequence = StartSequence(OpenWhenQuiet());
}

Sequence QuestionnaireController::OpenWhenQuiet() {
    const auto quiet = [this] {
        const MenuState menu = UI().MenuButtons().MenuState();
        return (menu == MenuState::Stages || menu == MenuState::Worlds) && !UIPages().IsShowingPage() &&
               !Tutorial().IsActive();
    };
    while (!quiet()) co_await NextFrame();
    UIPages().AskQuestion({settings.question, {this, &QuestionnaireController::PermissionPromptReply}});
}

void QuestionnaireController::PermissionPromptReply(bool accepted) {
    // A no counts as seen too, so this comes before the branch.
    SetAsSeen();
    if (accepted) App().GetPlatform().Links().OpenLink(settings.link);
}
