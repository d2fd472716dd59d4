// Opens the invitation to the game's community.
#pragma once

#include "game/root/game_behaviour.h"

class SmartButton;

class UI_DiscordButton : public GameBehaviour {
public:
    Ref<SmartButton> button;

private:
    void OnInitialize() override;
    void OnTutorialChanged();
    void OnClick();
};
