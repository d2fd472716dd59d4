#include "ui/boot/gdpr_screen.h"

#include "engine/animation/animator.h"
#include "engine/core/application.h"
#include "engine/format/format.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "engine/ui/toggle.h"
#include "framework/animation/animator_extension.h"
#include "platform/link_opener.h"
#include "platform/platform.h"

void UI_GDPRScreen::OnStart() {
    hyperlink->onLinkClicked.AddListener(this, &UI_GDPRScreen::OpenLink);
    toggle->onValueChanged.AddListener(this, &UI_GDPRScreen::ShowAccept);
    toggle->SetIsOnWithoutNotify(false);
    ShowAccept(false);
    accept->onClick.AddListener(this, &UI_GDPRScreen::Close);
    Open();
    onStart.Invoke();
}

void UI_GDPRScreen::ShowAccept(bool isTicked) {
    accept->SetInteractable(isTicked);
    accept->GetNode().SetActive(isTicked);
}

void UI_GDPRScreen::OpenLink(const std::string& link) {
    // The note is about the last link tapped: an earlier one's failure may be answered after a later one was shown.
    const int attempt = ++linkAttempts;
    const auto notShown = [screen = Ref<UI_GDPRScreen>(this), link, attempt] {
        if (screen && screen->linkAttempts == attempt) screen->ShowUnopened(link);
    };
    // An address left by an earlier link would stand for this one, which may well be shown.
    unopened->SetActive(false);
    if (!App().GetPlatform().Links().OpenLink(link, notShown)) notShown();
}

void UI_GDPRScreen::ShowUnopened(const std::string& link) {
    unopenedText->SetText(Format(unopenedFormat, link));
    unopened->SetActive(true);
}

void UI_GDPRScreen::Close() {
    if (!isRequested) return;
    UIAnimated::Close();
    OnConsented.Invoke();
}

void UI_GDPRScreen::TriggerShow() {
    AnimatorExtension::SetBool(animator, animShow, true);
}

void UI_GDPRScreen::TriggerHide() {
    AnimatorExtension::SetBool(animator, animShow, false);
}
