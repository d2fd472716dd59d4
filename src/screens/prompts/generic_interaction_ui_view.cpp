/*
 * Builds the page for queued offers: a shaded dialog with a pulsing icon, a question and two
 * answer buttons.
 */
#include "screens/prompts/generic_interaction_ui.h"
#include "ui/kit/kit.h"

GenericInteractionUI& BuildGenericInteractionUI(Node& node) {
    auto& page = node.Add<GenericInteractionUI>();
    const auto parts = Kit::Page(node, {.shaded = true});
    page.animator = parts.animator;

    // Without a close button, the dialog itself offers no way out besides the answers below.
    const auto dialog = Kit::Dialog(parts.content, {.tone = Tone::Gold, .closable = false});
    page.setTitle = Kit::Outlet(dialog.title);
    page.icon = Kit::Icon(dialog.content, "Icon", Kit::Sized(260, 260));
    page.icon->GetNode().Add<Animator>(UiMotion::Pulse());
    page.setQuestion = Kit::Outlet(Kit::Paragraph(dialog.content, "Question", Kit::Sized(820, 0), ""));

    Node& answers = Kit::Row(dialog.content, "Answers", Kit::Sized(0, Theme::button.y));
    // No wording is given to either button here, as Present sets it for each interaction.
    KitButton& no = Kit::TextButton(answers, "Negative", Kit::Sized(Theme::button), {.tone = Tone::Blue});
    KitButton& yes = Kit::TextButton(answers, "Positive", Kit::Sized(Theme::button), {});
    page.buttonNo = no;
    page.buttonYes = yes;
    page.setNo = Kit::Outlet(*no.label);
    page.setYes = Kit::Outlet(*yes.label);
    return page;
}
