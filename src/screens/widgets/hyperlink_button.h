// Makes a button open a web page in the system's browser.
#pragma once

#include <string>

#include "game/root/game_behaviour.h"

class SmartButton;

class HyperlinkButton : public GameBehaviour {
public:
    Ref<SmartButton> button;
    std::string hyperLink;

private:
    void OnInitialize() override;
    void OpenLink();
};
