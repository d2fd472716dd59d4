// Asks for the player's consent. The accept button appears once the box is ticked.
#pragma once

#include "ui/pages/ui_animated.h"

class Button;
class TextLinks;
class Toggle;

class UI_GDPRScreen : public UIAnimated {
public:
    // Accepts.
    void Close() override;

    // "Show" is a bool here.
    void TriggerShow() override;
    void TriggerHide() override;

    Event<> onStart;
    Event<> OnConsented;

    Ref<Toggle> toggle;
    Ref<Button> accept;
    Ref<TextLinks> hyperlink; // each link's id is a web address

private:
    void OnStart() override;
    void ShowAccept(bool isTicked);
};

// Makes a child of a canvas the screen.
UI_GDPRScreen& BuildGDPRScreen(Node& node);
