/*
 * Builds the nodes of the question page and stores the widgets in the page's public fields.
 * AddQuestionWindow lays the tinted pieces and the title into the window and returns the column
 * that takes the question and the answers. Texts start empty and the pieces untinted, because
 * SetupQuestion fills them in at each request.
 */
#include "screens/prompts/generic_question_page.h"
#include "ui/kit/kit.h"

namespace {

constexpr float questionWidth = 920;
// Used for both the header piece and the column's top padding, so that the question starts below
// the title.
constexpr float questionHeaderHeight = 150;

// White pieces inside an ink outline, for the question's theme to tint. Answers the column that the window fits.
Node& AddQuestionWindow(UIPage_GenericQuestion& page, Node& window) {
    constexpr float outline = 8;
    constexpr float radius = 48;
    constexpr float footerHeight = Theme::button.y + 1.5f * Theme::margin;

    const auto piece = [&window](std::string name, const Place& place, float corner) -> Image& {
        Image& image = Kit::RoundedBox(window, std::move(name), place, corner);
        Kit::Unmanaged(image.GetNode());
        return image;
    };
    // Low fills the window inside the outline, while High stops footerHeight above the bottom, so
    // Low stays visible as the band behind the answers.
    page.windowLow = piece("Low", Place::Fill(outline), radius);
    page.windowHigh = piece("High", Place::Fill({outline, outline, outline, footerHeight}), radius);
    page.backgroundDetail = piece("Detail", Place::Top(questionHeaderHeight - 28, Margins::All(28)), radius - 16);
    page.title = Kit::Label(page.backgroundDetail->GetNode(), "Title", Place::Fill({80, 0, 80, 0}), "", Theme::title);

    // The column's placement and the window's fitted height both use this padding; with different
    // values the window would no longer match its content.
    constexpr Margins padding{Theme::gap, questionHeaderHeight + Theme::margin, Theme::gap, 0.8f * Theme::margin};
    Node& column = AddRect(window, "Inside", Place::Fill(padding));
    column.Add<VerticalLayout>(1.8f * Theme::margin);
    Kit::FitHeightToChild(window, padding);
    return column;
}

} // namespace

UIPage_GenericQuestion& BuildGenericQuestionPage(Node& node) {
    auto& page = node.Add<UIPage_GenericQuestion>();
    const auto parts = Kit::Page(node);
    page.animator = parts.animator;
    page.backgroundButton = Kit::TapArea(parts.behind, "Outside");
    page.backgroundButton->soundMute = true;

    // The height of 0 is only a start: AddQuestionWindow fits the window to its column.
    Image& outline = Kit::RoundedBox(parts.content, "Window", Kit::Sized(questionWidth, 0), 56, Theme::ink);
    // The window takes the pointer itself, so a tap on it does not count as a tap on the
    // background button behind.
    outline.takesPointer = true;
    Node& window = outline.GetNode();
    Node& column = AddQuestionWindow(page, window);
    page.questionText = Kit::Paragraph(column, "Question", Kit::Sized(questionWidth - 2 * Theme::margin, 0), "");

    Node& answers = Kit::Row(column, "Answers", Kit::Sized(0, Theme::button.y));
    page.negativeButton = AddConfigurableButton(answers, "Negative");
    page.positiveButton = AddConfigurableButton(answers, "Positive");

    page.characterSocket = Kit::Stage(window, "Hero", Place::Around({0.2f, 1}, {0, 150}, {320, 360}));
    Kit::Unmanaged(*page.characterSocket->Parent());
    page.closeButton = Kit::CloseButton(window);
    return page;
}
