// The colours of rewards named in texts, and of the question pop-ups.
#pragma once

#include <vector>

#include "economy/rewards/reward_type.h"
#include "framework/values/auto_enum.h"
#include "game/settings/art_settings.h"

NAMED_ENUM(QuestionThemes, Blue_With_Yellow, Blue_With_Pink, Blue_With_LightBlue, Yellow_With_Orange);

struct ButtonColor {
    Color back = Color::Hex(0xec711a);
    Color front = Color::Hex(0xffae00);
    Color text = Color::White();

    RECORD(ButtonColor, back, front, text);
};

struct QuestionTheme {
    QuestionThemes theme = QuestionThemes::Blue_With_Yellow;
    Color textColor = Color::Hex(0xa1c4cf);
    Color backgroundDetail = Color::Hex(0x6f85d4);
    Color backgroundWindowHigh = Color::Hex(0x0a1c26);
    Color backgroundWindowLow = Color::Hex(0x1b343f);
    ButtonColor buttonPositive;
    ButtonColor buttonNegative;

    RECORD(QuestionTheme, theme, textColor, backgroundDetail, backgroundWindowHigh, backgroundWindowLow, buttonPositive,
           buttonNegative);
};

struct RewardTheme {
    RewardType type = RewardType::Invalid;
    Color color = Color::White();
    int spriteID = -1; // of the inline picture; below 0 there is none

    RECORD(RewardTheme, type, color, spriteID);
};

struct ArtSettings::Themes {
    std::vector<RewardTheme> rewards;
    AutoEnum questionThemes;
    std::vector<QuestionTheme> questions;

    RECORD(Themes, rewards, questionThemes, questions);

    static Themes Authored();

    // Rich text: the reward's picture and the number in its colour. Empty for a type without a theme.
    std::string GetRewardAsText(RewardType type, int number) const;

    // May be none.
    const QuestionTheme* GetQuestionTheme(QuestionThemes theme) const;
};
