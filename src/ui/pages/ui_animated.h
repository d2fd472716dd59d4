// A panel that appears and disappears through its animator. It is closed (inactive), waiting (requested), shown, or
// closing: still visible, but no longer requested.
#pragma once

#include "framework/animation/animator_parameter.h"
#include "game/root/game_behaviour.h"

class Animator;

// The base of the interface's components.
class UIBehaviour : public GameBehaviour {};

class UIAnimated : public UIBehaviour {
public:
    // Shows within the call, unless there are conditions to wait for. A panel that is closing goes on closing.
    virtual void Open();
    virtual void Close();

    virtual bool AllowedToClose() const { return isRequested && isVisible; }

    bool IsVisible() const { return isVisible; }
    // Whether it is up or coming.
    bool IsRequestedOrVisible() const { return isVisible || isRequested; }
    // Waiting to show after `Open`, or closing.
    bool IsBusy() const { return routine.IsRunning(); }
    // Still on show, but no longer requested: `Open` would not stop it.
    bool IsClosing() const { return isVisible && !isRequested; }

    virtual void TriggerShow();
    virtual void TriggerHide();
    virtual void ResetTriggers();

    // At once, from any state. Stops every sequence on the panel's node.
    virtual void SetClosed();

    AnimatorParameter animHide = "Hide";
    AnimatorParameter animShow = "Show";
    Ref<Animator> animator;
    float closeDelay = 0.25f; // seconds

protected:
    virtual void OnShow();
    virtual void MarkAsRequested() { isRequested = true; }
    // While true, a requested panel does not show yet.
    virtual bool WaitForConditions() const { return false; }

    virtual Sequence _Show();
    virtual Sequence _Hide();

    bool isVisible = false;
    bool isRequested = false;
    SequenceHandle routine;
};
