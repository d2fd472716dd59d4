// Shows an announcement: its title and picture, a button that accepts it (claiming its reward, if it has one), and the
// way to the game's community.
#pragma once

#include <optional>
#include <string>

#include "screens/prompts/announcement.h"
#include "ui/pages/ui_page.h"

class Image;
class KitButton;
class SmartButton;
class Text;

class UIPage_Announcement : public UIPage {
public:
    void OpenAnnouncement(const Announcement& shown);

    void ClickAccept();
    void ClickDiscord();
    void ClickClose() { Close(); }

    Ref<Text> titleText;
    Ref<Image> promoImage;
    Ref<Node> pictureFrame; // away when there is no picture
    Ref<SmartButton> discordButton;
    Ref<Text> acceptButtonText;
    Ref<SmartButton> acceptButton;
    Ref<SmartButton> closeButton;
    std::string claimText = "Claim!";
    std::string okText = "Ok!";

    const std::optional<Announcement>& Shown() const { return announcement; }

private:
    void OnInitialize() override;

    std::optional<Announcement> announcement;
};

UIPage_Announcement& BuildAnnouncementPage(Node& node);
