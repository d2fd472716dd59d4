// Offers one revive after a lost battle, for a video or for gems, and closes itself when its countdown runs out. The
// campaign waits for it to close and then reads `ShouldRevive`.
#pragma once

#include <string>

#include "ui/pages/ui_page.h"

class Image;
class KitButton;
class Text;
class AdPlacement;

class UIPage_RevivePrompt : public UIPage {
public:
    void RequestPage() override;
    void HandleUpdate() override;

    // Meaningful once the page has closed.
    bool ShouldRevive() const { return shouldRevive; }
    float CloseDelay() const { return closeDelay; }
    bool CanAffordHc() const;
    bool HasTimeRanOut() const { return time <= 0; }

    void ResetCountdown();
    void OnRvButtonPressed();
    void OnHcButtonPressed();
    void OnCloseButtonPressed();
    // Revives only when the gems could be spent; otherwise the countdown starts again.
    void BuyHcRevive();
    void CloseWithResult(bool revive);
    void UpdateButtonState(bool shown);

    Ref<Text> countdownTimer;
    Ref<Image> countdownImage;
    Ref<Text> hcButtonCostText;
    Ref<KitButton> closeButton;
    Ref<KitButton> rvButton;
    Ref<KitButton> hcButton;
    Ref<Node> offers;        // both offer buttons
    Ref<Node> rvOffline;     // shown on the video button without internet
    Ref<Node> hcShortfall;   // shown on the gem button when the wallet is short
    Ref<Animator> ringPulse; // beats once a second

private:
    void OnInitialize() override;
    void UpdateCountdownVisuals();
    void OnRvSuccess(AdPlacement placement, bool rewarded);
    void OnRvFailure(AdPlacement placement, const std::string& error);
    void ClearVideoMarker() const;
    // Whatever comes after this is ignored: a second tap, a late shop purchase or a late video.
    void Decide(bool revive);

    float time = 0; // seconds left
    int shownSecond = -1;
    bool acceptedAnAction = false;
    bool decided = false;
    bool shouldRevive = false;
};

UIPage_RevivePrompt& BuildRevivePrompt(Node& node);
