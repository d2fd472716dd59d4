// A pop-up screen. A page is either requested, and waits until no other is showing, or stacked, and shows at once over
// the top page, which stays on show beneath it.
#pragma once

#include "ui/pages/ui_animated.h"

class UIPage : public UIAnimated {
public:
    using UIAnimated::Initialize;
    // Throws unless the parent is the page controller.
    void Initialize(GameBehaviour& parent) override;

    // Does nothing to a page that is up, coming or still closing. Pages that wait together have no order.
    virtual void RequestPage();
    // A stacked page counts as requested, but not as visible. One that is closing comes back, over any page stacked
    // on it meanwhile.
    virtual void ShowModal();

    // The page takes no input from here on.
    void Close() override;
    bool AllowedToClose() const override;
    void SetClosed() override;

    // Has `modal` stacked over this page, wherever in the stack it was before.
    virtual void HideFor(UIPage& modal, bool shouldHide);
    // Closes a page at once and joins its neighbours.
    static void PopOutOfInfoStack(UIPage& popOut);

    bool IsWaitingFor() const { return static_cast<bool>(waitingFor); }
    bool IsInfoStack() const;
    // This page and those beneath it.
    int GetModalCount() const;

    // Whether the background shows its flair for this page.
    bool withFlair = false;

protected:
    void OnShow() override;
    bool WaitForConditions() const override;

    // The page becomes the top, whether it was requested or stacked.
    virtual void OpenPage();
    virtual void HandleModalClosing();
    virtual void OnModalClosed(UIPage& modal);

    // Whether `Close` would start closing now.
    bool CanStartClosing() const { return isRequested && AllowedToClose(); }

    static Sequence _UpdateLayout(Ref<Node> content);

private:
    void Unlink();
    void SetTakesInput(bool value);

    Ref<UIPage> isModalOver; // directly beneath
    Ref<UIPage> waitingFor;  // directly above
    bool isModalHidden = false;
};
