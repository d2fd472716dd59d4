/*
 * Decides whether a remote announcement may be shown, fetches its picture and opens its page.
 * ReadRemoteData stores the record and starts the download; a return to the menu starts
 * OpenWhenQuiet, which waits for both the picture and a quiet screen. SetAnnouncementAsSeen saves
 * the version and ends the matter for that record.
 */
#include "screens/prompts/announcement.h"

#include <cstdint>

#include "engine/core/application.h"
#include "engine/render/texture.h"
#include "framework/logging/dev_log.h"
#include "game/root/game_controller.h"
#include "game/run/game_mode_controller.h"
#include "modes/campaign/campaign_game_mode.h"
#include "platform/picture_downloader.h"
#include "platform/platform.h"
#include "screens/prompts/announcement_page.h"
#include "screens/prompts/prompt_pictures.h"
#include "tutorial/tutorial_controller.h"
#include "ui/menu/bottom_ui.h"
#include "ui/pages/ui_page_controller.h"
#include "ui/shell/ui_controller.h"

bool Announcement::IsRewardValid() const {
    if (reward.type == RewardType::Lootbox) return reward.LootboxId() != LootboxID::Invalid && reward.amount > 0;
    return reward.type != RewardType::Invalid && reward.amount > 0;
}

bool AnnouncementSurveyRemoteData::SanityCheck() const {
    const Announcement& a = announcement;
    if (a.title.empty() || a.imageUrl.empty()) return false;
    if (a.hasReward && !a.IsRewardValid()) return false;
    return a.dateEnd.Date() != DateTime::MinValue();
}

void AnnouncementController::OnInitialize() {
    PersistedGameBehaviour::OnInitialize();
    GameMode().onRunStateChanged.AddLazyListener(this, &AnnouncementController::OnRunStateChanged);
}

void AnnouncementController::ReadRemoteData(const AnnouncementSurveyRemoteData& record) {
    announcement = record.announcement;
    if (IsAnnouncementValid()) DownloadImage();
}

bool AnnouncementController::IsAnnouncementValid() const {
    // With version 3 saved, a record of version 3 is refused and one of version 4 passes.
    return announcement && announcement->enabled && State().announcementVersion < announcement->version &&
           !announcement->imageUrl.empty() && !announcement->invalidImage;
}

bool AnnouncementController::AreAnnouncementConditionsMet() const {
    if (!announcement) return false;
    const DateTime now = BaseGameController::CurrentTimeUtc();
    // A clock reading of MinValue has to fail by itself, since it would come before any real end
    // date.
    if (now == DateTime::MinValue() || now > announcement->dateEnd.Date()) return false;
    const GameModeController& modes = GameMode();
    if (!modes.CampaignActive() || !modes.campaignGameMode) return false;
    const CampaignGameMode& campaign = *modes.campaignGameMode;
    // World and stage are compared each on its own, as the remote records expect; any number below the first is met.
    return campaign.UnlockedWorldIndex() >= std::int64_t{announcement->unlockedWorld} - 1 &&
           campaign.UnlockedStageIndex() >= std::int64_t{announcement->unlockedStage} - 1 &&
           campaign.CampaignLevel().HighestBattle() >= announcement->battleReached;
}

bool AnnouncementController::IsGameStateCorrect() const {
    return !UIPages().IsShowingPage() && !Tutorial().IsActive();
}

bool AnnouncementController::IsMenuStateCorrect() const {
    const MenuState menu = UI().MenuButtons().MenuState();
    return menu == MenuState::Stages || menu == MenuState::Worlds;
}

void AnnouncementController::SetAnnouncementAsSeen() {
    if (!announcement) return;
    // The version is saved before the reset, which destroys the record it is read from. Once the
    // record is gone, a late picture answer is dropped too.
    SetAnnouncementVersion(announcement->version);
    announcement.reset();
    openSequence.Stop();
}

void AnnouncementController::OnRunStateChanged(RunState runState) {
    // Each change of state ends the earlier wait, so leaving the menu cancels it and no two waits
    // run side by side.
    openSequence.Stop();
    if (runState == RunState::Menu && IsAnnouncementValid() && AreAnnouncementConditionsMet()) {
        openSequence = StartSequence(OpenWhenQuiet());
    }
}

void AnnouncementController::DownloadImage() {
    const int request = ++imageRequest;
    App().GetPlatform().Pictures().Download(
        announcement->imageUrl, [self = Ref<AnnouncementController>(this), request](const PictureAnswer& answer) {
            if (self) self->OnImageAnswer(request, answer);
        });
}

void AnnouncementController::OnImageAnswer(int request, const PictureAnswer& answer) {
    if (request != imageRequest || !announcement) return;
    std::string error;
    announcement->image = PromptPictures::FromAnswer(answer, error);
    if (!announcement->image) {
        DevLog::Log("WebRequest", "{0}", error);
        // This flag makes IsAnnouncementValid refuse the record, and releases a waiting
        // OpenWhenQuiet without opening the page.
        announcement->invalidImage = true;
    }
}

Sequence AnnouncementController::OpenWhenQuiet() {
    const UIPage_Announcement& page = *UIPages().announcement;
    // Everything is tested again each frame, because the player may open a page or change tabs
    // while the picture loads. The test for a record comes first and also guards the dereference
    // after the loop.
    while (!announcement || !IsMenuStateCorrect() || !IsGameStateCorrect() ||
           !(IsAnnouncementImageLoaded() || IsAnnouncementImageInvalid()) || page.IsRequestedOrVisible()) {
        co_await NextFrame();
    }
    if (!announcement->invalidImage) UIPages().OpenAnnouncement(*announcement);
}
