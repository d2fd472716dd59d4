/*
 * Builds questions from templates and turns clicks into a reply. Both copying constructors start
 * from an existing question, so its theme, answers and click actions carry over while the reply,
 * and in one of them the text, is replaced. Each click handler in the header ends in Reply, which
 * turns a ClickAction into the bool that the delegate receives.
 */
#include "screens/prompts/generic_question.h"

#include <stdexcept>

GenericQuestion::GenericQuestion(const GenericQuestion& other, Delegate<bool> reply) : GenericQuestion(other) {
    onReply = std::move(reply);
}

GenericQuestion::GenericQuestion(const GenericQuestion& other, std::string text, Delegate<bool> reply)
    : GenericQuestion(other, std::move(reply)) {
    question = std::move(text);
}

std::string GenericQuestion::GetPositiveText() const {
    switch (answerPositive) {
        case AnswerPositive::Custom:
            return textPositive;
        case AnswerPositive::Yes:
            return TEXT_YES;
        case AnswerPositive::Accept:
            return TEXT_ACCEPT;
        case AnswerPositive::Claim:
            return TEXT_CLAIM;
        case AnswerPositive::Ok:
            return TEXT_OK;
    }
    throw std::logic_error("The positive answer " + EnumName(answerPositive) + " is not implemented");
}

std::optional<std::string> GenericQuestion::GetNegativeText() const {
    switch (answerNegative) {
        case AnswerNegative::None_HideIt:
            return std::nullopt;
        case AnswerNegative::Custom:
            return textNegative;
        case AnswerNegative::No:
            return TEXT_NO;
        case AnswerNegative::Cancel:
            return TEXT_CANCEL;
        case AnswerNegative::Later:
            return TEXT_LATER;
    }
    throw std::logic_error("The negative answer " + EnumName(answerNegative) + " is not implemented");
}

void GenericQuestion::Reply(ClickAction action) {
    // The exchange empties onReply before the call, so a second click, even one made from inside
    // the reply, no longer finds the delegate. An Ignored action leaves it in place for a later
    // click.
    if (action != ClickAction::Ignored) std::exchange(onReply, {})(action == ClickAction::Positive);
}
