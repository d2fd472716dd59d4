// A button whose wording and colours come from data, not from a tone of the theme.
#pragma once

#include <optional>
#include <string>

#include "ui/kit/controls.h"

struct ButtonColor;

struct ConfigurableButton {
    void ApplyTheme(const ButtonColor& colors) const;
    // Without a text the button is hidden.
    void SetText(const std::optional<std::string>& text) const;
    void Show() const { button->GetNode().SetActive(true); }
    void Hide() const { button->GetNode().SetActive(false); }

    Ref<SmartButton> button;
    Ref<Text> buttonText;
    Ref<Image> buttonFront;
    Ref<Image> buttonBack;
};

// In the shape and size of the kit's usual button, for a row to place.
ConfigurableButton AddConfigurableButton(Node& parent, std::string name);
