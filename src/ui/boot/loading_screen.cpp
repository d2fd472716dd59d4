/*
 * Shows and hides the screen through one animator flag and timed sequences; a running `hiding`
 * marks a screen that is active but on its way out, so it counts as closed.
 */
#include "ui/boot/loading_screen.h"

#include "engine/animation/animator.h"
#include "engine/scene/node.h"
#include "framework/animation/animator_extension.h"

void UI_LoadingScreen::Open() {
    GetNode().SetActive(true);
}

void UI_LoadingScreen::Open(std::function<void()> callback) {
    if (GetNode().IsActiveSelf() && !hiding.IsRunning()) {
        if (callback) callback();
        return;
    }
    // Otherwise the old Hide would wake later and deactivate the screen just reopened.
    hiding.Stop();
    openCompleteCallback = std::move(callback);
    Open();
    StartSequence(Show());
}

void UI_LoadingScreen::Close() {
    if (GetNode().IsActiveSelf() && !hiding.IsRunning()) hiding = StartSequence(Hide());
}

void UI_LoadingScreen::ShowFailure() {
    progress->SetActive(false);
    failure->SetActive(true);
}

Sequence UI_LoadingScreen::Show() {
    AnimatorExtension::SetBool(animator, showParameter, true);
    co_await Seconds(openDuration);
    // Emptied before the call, so that it runs once.
    if (const auto callback = std::exchange(openCompleteCallback, nullptr)) callback();
}

Sequence UI_LoadingScreen::Hide() {
    AnimatorExtension::SetBool(animator, showParameter, false);
    co_await Seconds(closeDuration);
    GetNode().SetActive(false);
}
