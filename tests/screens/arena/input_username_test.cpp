/*
 * Drives the username entry as a player would, by setting the text of its field and pressing
 * continue. Typing strips unwanted characters and raises Change; pressing continue raises the
 * verdict on the name, and a valid one is stored with the player. The fixture records the raised
 * types in order, so the tests can check the sequence as well as the outcome.
 */
#include "screens/arena/input_username.h"

#include <gmock/gmock.h>

#include "engine/text/input_field.h"
#include "engine/text/text.h"
#include "game/game_test.h"
#include "game/player/player_controller.h"
#include "ui/kit/kit.h"
#include "ui/shell/ui_controller.h"

namespace {

using testing::ElementsAre;

class InputUsernameTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // The widget is put together by hand, so its outlets must be filled before Initialize is
        // called on it.
        Node& node = AddRect(Root().uiController->GetNode(), "Username", Place::Center({900, 600}));
        auto& entry = node.Add<UI_InputUsername>();
        entry.inputField = Kit::InputBox(node, "Input", Place::Top(120), "Your name");
        entry.continueButton = Kit::TextButton(node, "Continue", Place::Bottom(140), {"CONTINUE"});
        entry.avatarButton = Kit::RoundButton(node, "Avatar", Place::Center({120, 120}), Sprite());
        entry.Initialize(*game);
        entry.onUsernameInputType.AddListener([this](UsernameInputType type) { raised.push_back(type); });
        username = entry;
    }

    Ref<UI_InputUsername> username;
    std::vector<UsernameInputType> raised;
};

TEST_F(InputUsernameTest, TypingKeepsOnlyPlainLettersAndDigits) {
    username->inputField->SetText("Ab c-1!");
    EXPECT_EQ(username->inputField->GetText(), "Abc1");
    EXPECT_EQ(username->currentUsername, "Abc1");
    // Writing the cleaned text back into the field must not raise a second Change.
    EXPECT_THAT(raised, ElementsAre(UsernameInputType::Change));
}

// Lengths from 3 to 20 are accepted, with both edges tested. Three spaces are still Short, so
// spaces do not count towards the length.
TEST_F(InputUsernameTest, ChecksTheLengthBeforeTheWords) {
    const struct {
        std::string name;
        UsernameInputType expected;
    } cases[] = {
        {"", UsernameInputType::Short},
        {"ab", UsernameInputType::Short},
        {"   ", UsernameInputType::Short},
        {"abc", UsernameInputType::Valid},
        {std::string(20, 'k'), UsernameInputType::Valid},
        {std::string(21, 'k'), UsernameInputType::Long},
        {"KnightSh1tLord", UsernameInputType::Inappropriate},
        {"Mighty7", UsernameInputType::Valid},
    };
    for (const auto& entry : cases)
        EXPECT_EQ(UI_InputUsername::ValidateInput(entry.name), entry.expected) << entry.name;
}

TEST_F(InputUsernameTest, ARejectedNameIsNotStoredAndAnAcceptedOneLocksTheField) {
    // Eight plain letters pass the length check, so the word inside is what gets this name
    // rejected.
    username->inputField->SetText("xxShitxx");
    username->OnContinueButtonClicked();
    EXPECT_FALSE(game->Player().HasSetUsername());

    int accepted = 0;
    username->onValidContinueButtonPress.AddListener([&] { ++accepted; });
    username->inputField->SetText("Brave_Ranger 7");
    username->OnContinueButtonClicked();
    // The underscore and the space were dropped while typing, so the stored name has 12
    // characters.
    EXPECT_EQ(game->Player().Username(), "BraveRanger7");
    EXPECT_EQ(accepted, 1);
    EXPECT_TRUE(username->inputField->IsReadOnly());
    EXPECT_EQ(username->inputField->TextComponent().GetColor(), username->inputDisabledColor);
    EXPECT_THAT(raised, ElementsAre(UsernameInputType::Change, UsernameInputType::Inappropriate,
                                    UsernameInputType::Change, UsernameInputType::Valid));
}

} // namespace
