// A bubble that explains something, such as why a button is locked, and goes away by itself.
#pragma once

#include <string>
#include <string_view>

#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "engine/ui/place.h"

class Animator;
class SetTextCore;

class InfoPopUp : public Component {
public:
    // Shows it, from the start if it is up.
    void SetTrigger();

    void SetPopUpText(const std::string& text, std::string_view coloredText, const Color& color);
    // Through the outlet's format.
    void SetPopUpTextFormat(const std::string& text);

    static std::string ColorString(const Color& color, std::string_view text);

    Ref<SetTextCore> infoPopUpText;
    Ref<Animator> infoPopUp;
};

// Its tail points down from a point of its lower edge, {0.5f, 0} by default, and it grows from there.
InfoPopUp& AddInfoPopUp(Node& parent, std::string name, const Place& place, Vector2 tail = {0.5f, 0});
