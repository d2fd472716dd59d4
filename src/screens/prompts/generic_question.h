// A question with one or two answers. Those in the settings are templates: ask a copy that has a reply of its own.
#pragma once

#include <optional>
#include <string>

#include "engine/events/delegate.h"
#include "game/settings/art/themes.h"

NAMED_ENUM(QuestionAnswerPositive, Custom, Yes, Accept, Claim, Ok);
NAMED_ENUM(QuestionAnswerNegative, None_HideIt, Custom, No, Cancel, Later);
NAMED_ENUM(QuestionClickAction, Negative = -1, Ignored = 0, Positive = 1);

struct GenericQuestion {
    using AnswerPositive = QuestionAnswerPositive;
    using AnswerNegative = QuestionAnswerNegative;
    using ClickAction = QuestionClickAction;

    static constexpr const char* TEXT_YES = "Yes";
    static constexpr const char* TEXT_OK = "Ok";
    static constexpr const char* TEXT_ACCEPT = "Accept";
    static constexpr const char* TEXT_CLAIM = "Claim";
    static constexpr const char* TEXT_NO = "No";
    static constexpr const char* TEXT_CANCEL = "Cancel";
    static constexpr const char* TEXT_LATER = "Later";

    GenericQuestion() = default;
    GenericQuestion(const GenericQuestion& other, Delegate<bool> reply);
    GenericQuestion(const GenericQuestion& other, std::string text, Delegate<bool> reply);

    bool IsRandomCharacter() const { return Card::IsValid(character) && !Card::IsUnitCard(character); }
    bool IsCustomPositive() const { return answerPositive == AnswerPositive::Custom; }
    bool IsCustomNegative() const { return answerNegative == AnswerNegative::Custom; }

    std::string GetPositiveText() const;
    // None when there is no negative answer.
    std::optional<std::string> GetNegativeText() const;

    // A question replies once at most.
    void OnPositiveClick() { Reply(ClickAction::Positive); }
    void OnNegativeClick() { Reply(ClickAction::Negative); }
    void OnBackgroundClick() { Reply(backgroundClickAction); }
    void OnCloseClick() { Reply(closeClickAction); }

    QuestionThemes theme = QuestionThemes::Blue_With_Pink;
    CardID character = CardID::INVALID; // who sits on the window; any card that is no unit stands for a random one
    std::string title;
    std::string question;
    AnswerPositive answerPositive = AnswerPositive::Ok;
    std::string textPositive;
    AnswerNegative answerNegative = AnswerNegative::Later;
    std::string textNegative;
    ClickAction backgroundClickAction = ClickAction::Ignored;
    ClickAction closeClickAction = ClickAction::Ignored;
    RECORD(GenericQuestion, theme, character, title, question, answerPositive, textPositive, answerNegative,
           textNegative, backgroundClickAction, closeClickAction);

    Delegate<bool> onReply;

private:
    void Reply(ClickAction action);
};
