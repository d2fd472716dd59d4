#include "screens/prompts/announcement_page.h"

#include "economy/rewards/reward_helper.h"
#include "engine/core/application.h"
#include "engine/format/format.h"
#include "engine/ui/image.h"
#include "game/root/game_controller.h"
#include "platform/link_opener.h"
#include "platform/platform.h"
#include "screens/prompts/join_discord_page.h"
#include "ui/kit/controls.h"
#include "ui/pages/ui_page_controller.h"

namespace {

// Coins and gems show their own icon; anything else just its count.
std::string RewardText(const RewardDefinition& reward) {
    switch (reward.type) {
        case RewardType::Currency_Medium:
            return Format("<sprite=0>{0}", reward.amount);
        case RewardType::Currency_Hard:
            return Format("<sprite=1>{0}", reward.amount);
        default:
            return Format("x{0}", reward.amount);
    }
}

} // namespace

void UIPage_Announcement::OnInitialize() {
    acceptButton->onClick.AddLazyListener(this, &UIPage_Announcement::ClickAccept);
    discordButton->onClick.AddLazyListener(this, &UIPage_Announcement::ClickDiscord);
    closeButton->onClick.AddLazyListener(this, &UIPage_Announcement::ClickClose);
}

void UIPage_Announcement::OpenAnnouncement(const Announcement& shown) {
    announcement = shown;
    const bool claims = shown.CanClaimReward();
    acceptButtonText->SetText(claims ? claimText : okText);
    titleText->SetText(shown.title);
    promoImage->SetSprite(shown.image);
    pictureFrame->SetActive(static_cast<bool>(shown.image));
    rewardTag->SetActive(claims);
    if (claims) rewardText->SetText(RewardText(shown.reward));
    RequestPage();
}

// Acts once for each opening: a second tap finds the page closing, or the announcement gone.
void UIPage_Announcement::ClickAccept() {
    if (!announcement || !CanStartClosing()) return;
    const Announcement accepted = std::move(*announcement);
    announcement.reset();
    if (accepted.CanClaimReward()) {
        RewardHelper::HandlePayload(accepted.reward, GameController(), &GetNode(), false);
    }
    GameController().announcement->SetAnnouncementAsSeen();
    Close();
}

void UIPage_Announcement::ClickDiscord() {
    App().GetPlatform().Links().OpenLink(UIPages().joinDiscord->inviteLink);
}
