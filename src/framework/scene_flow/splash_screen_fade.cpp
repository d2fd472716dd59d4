/*
 * Keeps the latest overlay in a slot of the application, where static callers find it, and fades
 * it out frame by frame. Creation fills the slot; the fade ends by destroying or deactivating the
 * node.
 */
#include "framework/scene_flow/splash_screen_fade.h"

#include "engine/core/application.h"
#include "engine/scene/node.h"
#include "engine/ui/graphic.h"

namespace {

struct RegisteredSplash {
    Ref<SplashScreenFade> instance;
};

} // namespace

SplashScreenFade* SplashScreenFade::Instance() {
    const Ref<SplashScreenFade>& instance = App().Local<RegisteredSplash>().instance;
    // A doomed overlay counts as none, even while the slot still refers to it.
    return instance && !instance->IsDoomed() ? instance.Get() : nullptr;
}

void SplashScreenFade::FadeOutScreen() {
    if (HasInstance()) Instance()->FadeOut();
}

void SplashScreenFade::FadeOut() {
    if (!didFadeOut) StartSequence(Fade());
}

void SplashScreenFade::UpdateAlpha(float alpha) const {
    logo->SetAlpha(alpha);
    for (const Ref<Graphic>& segment : splashSegments) segment->SetAlpha(alpha);
}

void SplashScreenFade::OnCreated() {
    GetNode().KeepAcrossScenes();
    App().Local<RegisteredSplash>().instance = this;
}

Sequence SplashScreenFade::Fade() {
    for (float lerp = 0; lerp <= 1;) {
        // With a `fadeLength` of 1 and frames of 0.25 s, alpha runs 0.75, 0.5, 0.25, 0. A lerp of
        // 1 still passes the loop's test, so it reaches 1.25, and the clamp keeps alpha at 0.
        lerp += Time::Delta() / fadeLength;
        UpdateAlpha(Math::Clamp01(1 - lerp));
        co_await NextFrame();
    }
    UpdateAlpha(0);
    didFadeOut = true;
    if (destroyWhenDone) {
        GetNode().Destroy();
    } else {
        GetNode().SetActive(false);
    }
}
