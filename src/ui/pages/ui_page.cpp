#include "ui/pages/ui_page.h"

#include "engine/format/format.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"
#include "services/crash/tm_crashlytics.h"
#include "ui/pages/ui_page_controller.h"

namespace {

void ReportTopPage(const std::string& name) {
    TMCrashlytics::SetCustomKey("UIPage", name);
}

} // namespace

void UIPage::Initialize(GameBehaviour& parent) {
    if (!dynamic_cast<UIPageController*>(&parent)) {
        throw std::invalid_argument("UIPageController is required to Initialize a UIPage");
    }
    UIAnimated::Initialize(parent);
}

void UIPage::RequestPage() {
    // A stacked page is never visible, so the show sequence cannot tell that it is closing: asked for again, it would
    // be cut from the page beneath and then closed by the hide under way, which leaves that page on screen with no top.
    if (!isRequested && IsBusy()) return;
    if (isModalOver) {
        Log::Info(Format("Info Page: {0}, was already open, this might lead to problems.", GetNode().Name()));
        isModalOver->waitingFor = {};
        isModalOver = {};
    }
    GetNode().SetActive(true);
    StartSequence(_Show());
}

void UIPage::ShowModal() {
    // A stacked page that is closing while another is stacked over it cannot come back where it was: it finishes
    // closing now, which joins its neighbours, and is stacked afresh on the top.
    if (!isRequested && waitingFor) PopOutOfInfoStack(*this);
    if (!isRequested) routine.Stop();
    isRequested = true;
    UIPages().ShowModal(*this, false);
    GetNode().SetActive(true);
    OpenPage();
}

void UIPage::Close() {
    if (UIPages().GetModalCount() <= 1) ReportTopPage("");
    if (!CanStartClosing()) return;
    SetTakesInput(false);
    UIAnimated::Close();
}

bool UIPage::AllowedToClose() const {
    if (!IsRequestedOrVisible() || waitingFor) return false;
    const Ref<UIPage> top = UIPages().infoStack;
    return IsInfoStack() || !top || !top->IsRequestedOrVisible();
}

void UIPage::SetClosed() {
    UIAnimated::SetClosed();
    if (waitingFor) {
        PopOutOfInfoStack(*this);
    } else {
        HandleModalClosing();
    }
}

void UIPage::HideFor(UIPage& modal, bool shouldHide) {
    if (&modal == this || waitingFor) return;
    isModalHidden = shouldHide;
    if (shouldHide) TriggerHide();

    const Ref<UIPage> wasOver = modal.isModalOver;
    modal.Unlink();
    waitingFor = modal;
    modal.isModalOver = this;
    if (wasOver) {
        Log::Error("Cannot show the same modal twice, popping it out of the stack");
        PopOutOfInfoStack(*wasOver);
    }
}

void UIPage::PopOutOfInfoStack(UIPage& popOut) {
    if (popOut.waitingFor) popOut.Unlink();
    popOut.SetClosed();
}

bool UIPage::IsInfoStack() const {
    return UIPages().infoStack.Get() == this;
}

int UIPage::GetModalCount() const {
    return 1 + (isModalOver ? isModalOver->GetModalCount() : 0);
}

void UIPage::OnShow() {
    UIAnimated::OnShow();
    OpenPage();
}

bool UIPage::WaitForConditions() const {
    return UIPages().IsShowingPage();
}

void UIPage::OpenPage() {
    ReportTopPage(GetNode().Name());
    UIPages().OpenPage(withFlair, this);
    GetNode().SetAsLastSibling();
    SetTakesInput(true);
    TriggerShow();
}

void UIPage::HandleModalClosing() {
    if (isModalOver) {
        ReportTopPage(isModalOver->GetNode().Name());
        isModalOver->OnModalClosed(*this);
        isModalOver = {};
        return;
    }

    UIPageController& pages = UIPages();
    if (IsInfoStack()) pages.infoStack = {};
    if (pages.infoStack) return;
    ReportTopPage("");
    pages.HideBackgrounds(withFlair);
}

void UIPage::OnModalClosed(UIPage& modal) {
    if (waitingFor.Get() != &modal) {
        const std::string expectation =
            waitingFor ? " was expecting: " + waitingFor->GetNode().Name() + " not: " : " was not expecting: ";
        return Log::Warning(GetNode().Name() + expectation + modal.GetNode().Name());
    }

    Ref<UIPage>& top = UIPages().infoStack;
    if (!top || modal.IsInfoStack() || !top->GetNode().IsActiveSelf()) top = this;
    waitingFor = {};
    if (!isRequested) {
        HandleModalClosing();
    } else if (isModalHidden) {
        TriggerShow();
    }
}

Sequence UIPage::_UpdateLayout(Ref<Node> content) {
    co_await NextFrame();
    Layout::ForceRebuild(*content);
}

void UIPage::Unlink() {
    if (waitingFor) waitingFor->isModalOver = isModalOver;
    if (isModalOver) isModalOver->waitingFor = waitingFor;
    isModalOver = {};
    waitingFor = {};
}

// Through a canvas of its own, because the page's group belongs to its animator.
void UIPage::SetTakesInput(bool value) {
    GetNode().GetOrAdd<Canvas>().takesPointer = value;
}
