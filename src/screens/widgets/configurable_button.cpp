/*
 * Stacks boxes and a label into a pressable button and returns references to them, through which
 * ApplyTheme and SetText later change colours and wording.
 */
#include "screens/widgets/configurable_button.h"

#include "game/settings/art/themes.h"

void ConfigurableButton::ApplyTheme(const ButtonColor& colors) const {
    buttonFront->SetColor(colors.front);
    buttonBack->SetColor(colors.back);
    buttonText->SetColor(colors.text);
}

void ConfigurableButton::SetText(const std::optional<std::string>& text) const {
    if (!text) return Hide();
    Show();
    buttonText->SetText(*text);
}

ConfigurableButton AddConfigurableButton(Node& parent, std::string name) {
    KitButton& button = Kit::Pressable(parent, std::move(name), Kit::Sized(Theme::button));
    Node& body = *button.body;
    Kit::RoundedBox(body, "Outline", Place::Fill(), 44, Theme::ink);
    Image& back = Kit::RoundedBox(body, "Back", Place::Fill(8), 36);
    // The front ends 24 above the lower edge and the back 8, which leaves a strip of the back 16
    // high as a rim.
    Image& front = Kit::RoundedBox(body, "Front", Place::Fill({8, 8, 8, 24}), 36);
    Kit::RoundedBox(body, "Shine", Place::Top(38, {24, 18, 24}), 19, Theme::white.WithAlpha(0.35f));
    Text& label = Kit::Label(body, "Label", Place::Fill({26, 6, 26, 22}), "", Theme::heading);
    // Follows the field order of the struct; front and back share a type, so swapping them would
    // still compile.
    return {button, label, front, back};
}
