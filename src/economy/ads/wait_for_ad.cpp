/*
 * Times the wait for a video and moves the overlay from waiting to failed to hidden. `OnUpdate`
 * drives this by one clock, while the events tell the view what to show.
 */
#include "economy/ads/wait_for_ad.h"

#include <algorithm>

#include "engine/time/time.h"
#include "engine/ui/image.h"
#include "game/root/game_controller.h"

void WaitForAd::Show(Delegate<> failBack) {
    if (isVisible) return;
    GetNode().SetActive(true);
    onShowWaitForAdScreen.Invoke();
    StartFade(true);
    currentWait = 0;
    didFail = false;
    isVisible = true;
    failBackAction = std::move(failBack);
}

void WaitForAd::OnUpdate() {
    if (!isVisible || GameController().IsPaused()) return;
    currentWait += Time::Delta();
    if (!didFail && currentWait >= lengthWait) {
        Fail();
    } else if (didFail && currentWait >= lengthWait + lengthShowFailed) {
        Hide();
    }
}

void WaitForAd::Fail() {
    MarkFailed();
    onShowAdFailedScreen.Invoke();
}

void WaitForAd::ForcedFail(const std::string& reason) {
    MarkFailed();
    onShowAdFailedForcedScreen.Invoke(reason);
}

void WaitForAd::MarkFailed() {
    didFail = true;
    // A forced failure can come early, so the clock jumps ahead. With the defaults, the message
    // then stays from 8 to 10.5 seconds, however soon it came.
    currentWait = lengthWait;
}

void WaitForAd::Hide() {
    isVisible = false;
    if (didFail) failBackAction();
    onHideWaitForAdScreen.Invoke();
    if (IsActiveAndEnabled()) StartFade(false);
}

void WaitForAd::StartFade(bool fadesIn) {
    // A fade out left running would switch the node off under an overlay that has just been shown
    // again.
    fade.Stop();
    fade = StartSequence(Fade(fadesIn));
}

Sequence WaitForAd::Fade(bool fadesIn) {
    for (float progress = 0;; progress = std::min(progress + Time::Delta(), 1.0f)) {
        background->SetAlpha(alphaCurve.Evaluate(fadesIn ? progress : 1 - progress));
        if (progress >= 1) break;
        co_await NextFrame();
    }
    if (!fadesIn) GetNode().SetActive(false);
}
