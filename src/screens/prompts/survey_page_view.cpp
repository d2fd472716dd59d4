/*
 * Builds the survey page: a dialog with an icon, the question and three containers, one for each
 * kind of answer. No answer widgets are made here; each manager gets a container and a template
 * function, and calls that function when a survey needs more widgets than it has. The templates
 * put the answer component on the button's own node and connect the parts that SetAnswer fills in.
 */
#include "engine/ui/image.h"
#include "screens/prompts/survey_page.h"
#include "ui/kit/kit.h"

namespace {

constexpr Vector2 textAnswerSize{780, 136};
constexpr Vector2 heroAnswerSize{250, 366};
constexpr Vector2 pictureAnswerSize{250, 250};

SurveyTextAnswerUI& AddTextAnswer(Node& parent) {
    KitButton& button = Kit::TextButton(parent, "Answer", Kit::Sized(textAnswerSize), {"", Tone::Blue});
    auto& answer = button.GetNode().Add<SurveyTextAnswerUI>();
    // The manager adds its click listener through this reference, so a template must set it before
    // returning.
    answer.button = button;
    answer.text = button.label;
    return answer;
}

SurveyCharacterAnswerUI& AddCharacterAnswer(Node& parent) {
    KitButton& button = Kit::Pressable(parent, "Answer", Kit::Sized(heroAnswerSize));
    auto& answer = button.GetNode().Add<SurveyCharacterAnswerUI>();
    answer.button = button;
    const auto card = Kit::CardFrame(*button.body, "Card", Place::Fill(), Tone::Blue);
    // The hero is created under this stage, and SetAnswer destroys all of the stage's children
    // first, so nothing lasting may be placed in it.
    answer.characterParent = Kit::Stage(card.picture, "Hero", Place::Fill(Theme::smallGap));
    answer.nameText = card.title;
    answer.frame = card.frame;
    answer.stars = Kit::Stars(card.footer, "Stars", Place::Fill(), 1);
    return answer;
}

SurveyImageAnswerUI& AddImageAnswer(Node& parent) {
    KitButton& button = Kit::Pressable(parent, "Answer", Kit::Sized(pictureAnswerSize));
    auto& answer = button.GetNode().Add<SurveyImageAnswerUI>();
    answer.button = button;
    Node& frame = Kit::Inset(*button.body, "Frame", Place::Fill());
    Image& picture = Kit::Icon(frame, "Picture", Place::Fill(Theme::smallGap));
    // Web pictures can have any proportions; this fits them into the square frame without
    // stretching.
    picture.SetPreserveAspect();
    answer.image = picture;
    return answer;
}

} // namespace

UIPage_Survey& BuildSurveyPage(Node& node) {
    auto& page = node.Add<UIPage_Survey>();
    const auto parts = Kit::Page(node);
    page.animator = parts.animator;
    Kit::TapArea(parts.behind, "Outside").soundMute = true; // stops the pointer, does nothing

    const auto dialog = Kit::Dialog(parts.content, {.title = "Quick Question", .tone = Tone::Blue});
    page.closeButton = dialog.close;
    Image& icon = Kit::Icon(dialog.content, "Icon", Kit::Sized(200, 200), Sprite("icons/tabs/community"));
    icon.GetNode().Add<Animator>(UiMotion::Wiggle());
    page.questionText = Kit::Paragraph(dialog.content, "Question", Kit::Sized(820, 0), "");

    // Parent and template must both be set before the first survey, since the manager uses them
    // without a check.
    page.surveyAnswerText.parent = Kit::Column(dialog.content, "TextAnswers", Kit::Sized(textAnswerSize.x, 0));
    page.surveyAnswerText.answerTemplate = AddTextAnswer;
    page.surveyAnswerCharacter.parent = Kit::Row(dialog.content, "HeroAnswers", Kit::Sized(0, heroAnswerSize.y));
    page.surveyAnswerCharacter.answerTemplate = AddCharacterAnswer;
    page.surveyAnswerImage.parent = Kit::Row(dialog.content, "PictureAnswers", Kit::Sized(0, pictureAnswerSize.y));
    page.surveyAnswerImage.answerTemplate = AddImageAnswer;
    return page;
}
