// Asks for the player's consent. The accept button appears once the box is ticked. A link that no browser can show
// leaves its address on the screen until the next link is tapped, and only the last link tapped leaves it there.
#pragma once

#include "ui/pages/ui_animated.h"

class Button;
class Text;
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
    Ref<Node> unopened;       // hidden until a link cannot be shown
    Ref<Text> unopenedText;
    std::string unopenedFormat = "{0}"; // {0}: the link's address

private:
    int linkAttempts = 0; // links tapped so far

    void OnStart() override;
    void ShowAccept(bool isTicked);
    void OpenLink(const std::string& link);
    void ShowUnopened(const std::string& link);
};

// Makes a child of a canvas the screen.
UI_GDPRScreen& BuildGDPRScreen(Node& node);
