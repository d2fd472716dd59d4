// Covers the screen while a video is on its way. If none comes, it says so for a moment and then goes.
#pragma once

#include "engine/events/delegate.h"
#include "engine/math/animation_curve.h"
#include "framework/events/typed_events.h"
#include "game/root/game_behaviour.h"

class Image;

class WaitForAd : public GameBehaviour {
public:
    // Does nothing while visible. `failBack` is called if the overlay hides after a failure.
    void Show(Delegate<> failBack);
    void Hide();
    void Fail();
    void ForcedFail(const std::string& reason);

    bool IsVisible() const { return isVisible; }
    bool Failed() const { return didFail; }

    Ref<Image> background;
    float lengthWait = 8;          // seconds; longer than the service's own time-out, which knows the reason
    float lengthShowFailed = 2.5f; // seconds
    AnimationCurve alphaCurve;     // of the background, over a fade in

    Event<> onShowWaitForAdScreen;
    Event<> onShowAdFailedScreen;
    StringEvent onShowAdFailedForcedScreen;
    Event<> onHideWaitForAdScreen;

private:
    void OnUpdate() override;
    void MarkFailed();
    void StartFade(bool fadesIn);
    Sequence Fade(bool fadesIn);

    float currentWait = 0;
    bool didFail = false;
    bool isVisible = false;
    Delegate<> failBackAction;
    SequenceHandle fade;
};

// Makes `node` the overlay, on a canvas of its own, and leaves it inactive.
WaitForAd& BuildWaitForAd(Node& node);
