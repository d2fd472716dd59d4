// The button that asks the store for purchases made on another install. A check lasts until the store answers, or
// ten seconds at most; a further tap in that time only asks the player to wait.
#pragma once

#include "engine/events/event.h"
#include "engine/scene/component.h"

class Button;
class IAPManager;

class UI_RestorePurchases : public Component {
public:
    bool IsChecking() const { return isChecking; }

    float waitSecondsBetweenRestores = 10;
    Ref<Button> restorePurchases;
    // True when a check starts, false when it ends.
    Event<bool> whileChecking;

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnClick();
    void UpdateButton();

    Sequence Check();
    void OnRestoreAnswered();
    // After the store's answer or the wait, whichever comes first.
    void EndCheck();

    SequenceHandle checking;
    bool isChecking = false;
    bool isStarting = false; // within the start of a check, when a store may answer at once
    Ref<IAPManager> iap;
};
