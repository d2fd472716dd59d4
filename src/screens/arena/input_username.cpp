/*
 * Filters, judges and stores the typed name, and shows the player's name and avatar. New text
 * passes through the filter into currentUsername and back into the field, then raises Change. The
 * continue button judges the field's text and raises the verdict; only Valid stores the name and
 * raises onValidContinueButtonPress. Listeners are attached before the first fill, so
 * OnInputValueChanged also sees text set by code.
 */
#include "screens/arena/input_username.h"

#include <algorithm>
#include <cctype>

#include "engine/text/input_field.h"
#include "engine/text/text.h"
#include "game/player/player_controller.h"
#include "screens/arena/events_tab.h"
#include "screens/arena/word_dictionary.h"
#include "ui/kit/controls.h"
#include "ui/pages/ui_page_controller.h"

void UI_InputUsername::OnInitialize() {
    inputField->onValueChanged.AddLazyListener(this, &UI_InputUsername::OnInputValueChanged);
    continueButton->onClick.AddLazyListener(this, &UI_InputUsername::OnContinueButtonClicked);
    avatarButton->onClick.AddLazyListener(this, &UI_InputUsername::OnAvatarButtonClicked);
    Player().onUsernameChanged.AddLazyListener(this, &UI_InputUsername::UpdateUsername);
    Player().onAvatarChanged.AddLazyListener(this, &UI_InputUsername::UpdateAvatar);
    UpdateUsername();
    UpdateAvatar();
}

void UI_InputUsername::UpdateUsername() {
    if (Player().HasSetUsername()) {
        inputField->SetText(Player().Username());
        inputField->TextComponent().SetColor(inputDisabledColor);
        inputField->SetReadOnly(true);
    } else {
        inputField->SetText("");
        inputField->TextComponent().SetColor(inputEnabledColor);
        inputField->SetReadOnly(false);
    }
}

void UI_InputUsername::UpdateAvatar() {
    if (!headSocket) return;
    // Walks a copy of the children, since destroying one can change the list itself.
    for (Node* child : std::vector<Node*>(headSocket->Children())) child->Destroy();
    const CardID avatar = Player().Avatar();
    // A missing or non-hero avatar leaves the socket empty, quietly.
    if (Card::IsUnitCard(avatar) && CardDatabase().GetUnit(avatar)) LoadAvatarHead(*this, *headSocket, avatar, false);
}

void UI_InputUsername::OnInputValueChanged(const std::string& text) {
    // Writing the stripped text back raises this again, with the text it has just stored.
    if (text == currentUsername) return;
    const std::string stripped = WordDictionary::FilterNonAlphanumeric(text);
    // Stored before the write, so that the nested call finds equal text and stops: "ab!" becomes
    // "ab" with a single Change.
    currentUsername = stripped;
    inputField->SetText(stripped);
    onUsernameInputType.Invoke(UsernameInputType::Change);
}

UsernameInputType UI_InputUsername::ValidateInput(const std::string& name) {
    // Empty text counts as blank too. The cast matters, as isspace is undefined for a negative
    // char.
    const bool blank =
        std::ranges::all_of(name, [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; });
    // Blank is judged before length, so 25 spaces are Short, not Long. Lengths from 3 to 20 pass
    // on.
    if (name.size() < 3 || blank) return UsernameInputType::Short;
    if (name.size() > 20) return UsernameInputType::Long;
    if (WordLibrary::BadWords().ContainsMatch(name)) return UsernameInputType::Inappropriate;
    return UsernameInputType::Valid;
}

void UI_InputUsername::OnContinueButtonClicked() {
    const UsernameInputType result = ValidateInput(inputField->GetText());
    // The verdict goes out first and the accepted event last, after SetUsername, so that the
    // latter's listeners can read the new name.
    onUsernameInputType.Invoke(result);
    if (result != UsernameInputType::Valid) return;
    Player().SetUsername(currentUsername);
    onValidContinueButtonPress.Invoke();
}

void UI_InputUsername::OnAvatarButtonClicked() {
    UIPages().OpenSelectAvatar(true);
}
