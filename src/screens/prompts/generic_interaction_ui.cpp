/*
 * Queues offers to accept or refuse and shows them one at a time on a single page. ShowModal adds
 * to the queue, OpenPage takes the front entry and presents it, and SetClosed asks for the next.
 */
#include "screens/prompts/generic_interaction_ui.h"

#include "engine/ui/image.h"
#include "framework/text/set_text_core.h"
#include "ui/kit/smart_controls.h"

void GenericInteractionUI::OnInitialize() {
    buttonYes->onClick.AddLazyListener(this, &GenericInteractionUI::Accept);
    buttonNo->onClick.AddLazyListener(this, &GenericInteractionUI::Close);
}

void GenericInteractionUI::ShowModal(const UserInteractionsData& data, Delegate<> accept, Delegate<> reject,
                                     std::initializer_list<FormatArgument> parameters) {
    // The description is formatted now, so the parameters need not outlive this call.
    interactions.push_back(
        {data, FormatList(Culture::Invariant(), data.description, parameters), std::move(accept), std::move(reject)});
    ShowNext();
}

void GenericInteractionUI::SetClosed() {
    UIPage::SetClosed();
    // Comes after the base call, since ShowNext does nothing while the page still counts as
    // requested or visible.
    ShowNext();
}

void GenericInteractionUI::OpenPage() {
    if (!interactions.empty()) {
        handling = std::move(interactions.front());
        interactions.pop_front();
        Present(*handling);
    }
    UIPage::OpenPage();
}

// Closing comes first, because a callback may stack a page, and a page beneath another cannot start closing.
void GenericInteractionUI::Answer(Delegate<> Interaction::*callback) {
    if (!CanStartClosing()) return;
    const std::optional<Interaction> answered = std::exchange(handling, std::nullopt);
    UIPage::Close();
    if (answered) ((*answered).*callback)();
}

void GenericInteractionUI::ShowNext() {
    // The base version is named because this class's own override without arguments does nothing.
    if (!interactions.empty() && !IsRequestedOrVisible()) UIPage::ShowModal();
}

void GenericInteractionUI::Present(const Interaction& interaction) {
    const UserInteractionsData& data = interaction.data;
    icon->SetSprite(data.icon);
    icon->GetNode().SetActive(static_cast<bool>(data.icon));
    if (setTitle) setTitle->SetText(data.title);
    if (setQuestion) setQuestion->SetText(interaction.description);
    buttonNo->GetNode().SetActive(data.canRefuse);
    if (data.canRefuse) setNo->SetText(data.wordingNo);
    setYes->SetText(data.wordingYes);
}
