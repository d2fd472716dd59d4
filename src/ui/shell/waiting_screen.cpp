/*
 * Runs the waiting cover through its states: hidden, waiting, then perhaps failed. The store's
 * request events call Show and Hide. OnUpdate fades the background and counts one clock that
 * serves both the wait and the failure text. That clock stands still while the game is paused, but
 * the fade does not.
 */
#include "ui/shell/waiting_screen.h"

#include "economy/store/iap_manager.h"
#include "engine/text/text.h"
#include "engine/time/time.h"
#include "engine/ui/image.h"
#include "game/root/game_controller.h"

void UI_WaitingScreen::OnInitialize() {
    IAPManager& iap = IAP();
    iap.onRequestStarted.AddListener(this, [this](const std::string& text) { Show(text, 0, "", {}); });
    iap.onRequestEnded.AddListener(this, [this](const std::string& message) { Hide(message); });
}

void UI_WaitingScreen::Show(const std::string& waitText, float waitTime, const std::string& timeoutText,
                            std::function<void()> callback) {
    if (isVisible) return;
    waitTxt->SetText(waitText);
    failureTxt->SetText(timeoutText);
    GetNode().SetActive(true);
    waitingScreenParent->SetActive(true);
    failScreenParent->SetActive(false);
    fade = 0;
    background->SetAlpha(alphaCurve.Evaluate(0));
    didFail = false;
    isVisible = true;
    currentWaitTime = 0;
    waitForTimeout = waitTime > 0;
    timeoutTime = waitTime > 0 ? waitTime : 0;
    failCallback = std::move(callback);
}

void UI_WaitingScreen::Hide(const std::string& message) {
    if (!message.empty()) return ForcedFail(message);
    isVisible = false;
    const bool failed = didFail;
    GetNode().SetActive(false);
    // The callback is taken out before it runs, and the screen already counts as hidden, so the
    // callback may call Show with a new one without losing it.
    if (failed && failCallback) std::exchange(failCallback, nullptr)();
}

void UI_WaitingScreen::Fail() {
    didFail = true;
    // Puts the clock at the end of the wait, so the failure text gets its full time however early
    // the failure comes: with a wait of 10 and lengthShowFailed at 2, the screen goes at 12.
    currentWaitTime = timeoutTime;
    waitingScreenParent->SetActive(false);
    failScreenParent->SetActive(true);
}

void UI_WaitingScreen::ForcedFail(const std::string& reason) {
    failureTxt->SetText(reason);
    Fail();
}

void UI_WaitingScreen::OnUpdate() {
    if (fade < 1) {
        fade = std::min(1.f, fade + Time::Delta());
        background->SetAlpha(alphaCurve.Evaluate(fade));
    }
    if (!(waitForTimeout || didFail)) return;
    const Ref<::GameController> root = ::GameController::Current();
    if (root && root->IsPaused()) return;

    currentWaitTime += Time::Delta();
    if (currentWaitTime >= timeoutTime && !didFail) {
        Fail();
    } else if (currentWaitTime >= timeoutTime + lengthShowFailed && didFail && isVisible) {
        Hide();
    }
}
