// Asks whether the player is having fun, and then for a rating in the store. Every answer goes to the callback.
#pragma once

#include <string>
#include <vector>

#include "engine/events/delegate.h"
#include "framework/animation/animator_parameter.h"
#include "screens/prompts/rate_us.h"
#include "ui/pages/ui_page.h"

class KitButton;
class SmartButton;
class Text;

class UIPage_RateUs : public UIPage {
public:
    void RequestPage(Delegate<QuestionAnswer> answer);
    void RequestPage() override { RequestPage({}); }

    void OnNextScreen();
    void OnRateNow();
    void OnRateLater();
    void OnCancelRating();
    void OnNotHavingFunPressed();
    void SetClosed() override;

    // The animator calls it as the rating screen comes in.
    void RevealWindow();

    Ref<KitButton> nextScreenButton;
    Ref<KitButton> notHavingFunButton;
    Ref<KitButton> rateNowButton;
    std::vector<Ref<KitButton>> closeButtons;
    Ref<Text> speechBubbleText;
    Ref<Node> preWindow;
    Ref<Node> window;
    std::string defaultSpeechBubbleText = "Your feedback helps us improve the game!";
    std::string notHavingFunText = "Thank you for your response!";
    float notHavingFunCloseDelay = 2; // seconds
    AnimatorParameter animNextScreen = "NextScreen";

private:
    void OnInitialize() override;
    void Answer(QuestionAnswer answer);
    void SetButtonsInteractable(bool interactable);
    Sequence NotHavingFun();

    Delegate<QuestionAnswer> callback;
    SequenceHandle notHavingFun;
};

UIPage_RateUs& BuildRateUsPage(Node& node);
