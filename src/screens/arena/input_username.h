// The entry of the player's name for the arena's leaderboard: only plain letters and digits, checked for its length
// and for rude words when the player goes on. A name, once set, is not edited again here.
#pragma once

#include <string>

#include "engine/math/color.h"
#include "engine/records/named_enum.h"
#include "game/root/game_behaviour.h"

class InputField;
class KitButton;

NAMED_ENUM(UsernameInputType, Valid = 0, Short = 1, Long = 2, Inappropriate = 3, Change = 4);

using UsernameInputTypeEvent = Event<UsernameInputType>;

class UI_InputUsername : public GameBehaviour {
public:
    void UpdateUsername();
    void UpdateAvatar();
    void OnInputValueChanged(const std::string& text);
    static UsernameInputType ValidateInput(const std::string& name);
    void OnContinueButtonClicked();
    void OnAvatarButtonClicked();

    Ref<Node> tutorialSocket;
    Ref<InputField> inputField;
    Ref<KitButton> continueButton;
    Ref<KitButton> avatarButton;
    Ref<Node> headSocket;
    Color inputEnabledColor = Color::White();
    Color inputDisabledColor{0.6f, 0.6f, 0.6f};
    std::string currentUsername;

    UsernameInputTypeEvent onUsernameInputType;
    Event<> onValidContinueButtonPress;

private:
    void OnInitialize() override;
};
