// Invites the player to the game's community.
#pragma once

#include <string>

#include "ui/pages/ui_page.h"

class SmartButton;

class UIPage_JoinDiscord : public UIPage {
public:
    void ClickYes();
    void ClickNo() { Close(); }

    Ref<SmartButton> yesButton;
    Ref<SmartButton> noButton;
    Ref<SmartButton> backgroundButton;
    // Filled by BuildJoinDiscordPage from the data file; ClickYes opens whatever it holds, so it
    // must be set before the first click.
    std::string inviteLink;

private:
    void OnInitialize() override;
};

UIPage_JoinDiscord& BuildJoinDiscordPage(Node& node);
