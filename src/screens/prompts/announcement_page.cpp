/*
 * Fills the announcement page from a copy of the record and handles its buttons. Accepting pays
 * out any valid reward, marks the announcement as seen and closes the page.
 */
#include "screens/prompts/announcement_page.h"

#include "economy/rewards/reward_helper.h"
#include "engine/core/application.h"
#include "engine/ui/image.h"
#include "game/root/game_controller.h"
#include "platform/link_opener.h"
#include "platform/platform.h"
#include "screens/prompts/join_discord_page.h"
#include "ui/kit/controls.h"
#include "ui/pages/ui_page_controller.h"

void UIPage_Announcement::OnInitialize() {
    acceptButton->onClick.AddLazyListener(this, &UIPage_Announcement::ClickAccept);
    discordButton->onClick.AddLazyListener(this, &UIPage_Announcement::ClickDiscord);
    closeButton->onClick.AddLazyListener(this, &UIPage_Announcement::ClickClose);
}

void UIPage_Announcement::OpenAnnouncement(const Announcement& shown) {
    announcement = shown;
    acceptButtonText->SetText(shown.CanClaimReward() ? claimText : okText);
    titleText->SetText(shown.title);
    promoImage->SetSprite(shown.image);
    pictureFrame->SetActive(static_cast<bool>(shown.image));
    RequestPage();
}

// Acts once for each opening: a second tap finds the page closing, or the announcement gone.
void UIPage_Announcement::ClickAccept() {
    if (!announcement || !CanStartClosing()) return;
    // Moved out and cleared before the reward is handled, so the payload works from a local copy
    // while a repeated tap finds nothing to claim.
    const Announcement accepted = std::move(*announcement);
    announcement.reset();
    if (accepted.CanClaimReward()) {
        RewardHelper::HandlePayload(accepted.reward, GameController(), &GetNode(), false);
    }
    // Reached by accepting only: ClickClose leaves the saved version alone, so the same
    // announcement can open on a later return to the menu.
    GameController().announcement->SetAnnouncementAsSeen();
    Close();
}

void UIPage_Announcement::ClickDiscord() {
    App().GetPlatform().Links().OpenLink(UIPages().joinDiscord->inviteLink);
}
