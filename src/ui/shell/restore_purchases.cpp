/*
 * Asks the store to restore purchases and keeps to one check at a time. Frames are spent looking
 * for the store manager until it is found; from then on the button is usable only while the store
 * service is initialised. A tap starts a sequence that sends the request and waits, and either the
 * answer or the end of the wait closes the check through EndCheck.
 */
#include "ui/shell/restore_purchases.h"

#include "economy/store/iap_manager.h"
#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "game/root/game_controller.h"
#include "services/store/iap_controller.h"
#include "ui/shell/ui_controller.h"
#include "ui/shell/waiting_screen.h"

void UI_RestorePurchases::OnStart() {
    if (!restorePurchases) return GetNode().SetActive(false);
    restorePurchases->onClick.AddListener(this, &UI_RestorePurchases::OnClick);
}

void UI_RestorePurchases::OnUpdate() {
    // Once iap is held this returns at once, so the listener below is added a single time.
    if (iap || !restorePurchases) return;
    const Ref<GameController> root = GameController::Current();
    if (!root || !root->iap) return;
    iap = root->iap;
    UpdateButton();
    iap->StoreService().onInitialized.AddListener(this, &UI_RestorePurchases::UpdateButton);
}

void UI_RestorePurchases::UpdateButton() {
    restorePurchases->SetInteractable(iap->StoreService().IsInitialized());
}

void UI_RestorePurchases::OnClick() {
    const Ref<GameController> root = GameController::Current();
    if (!root) return Log::Info("[IAP Restore] can not check yet.");
    if (isChecking) {
        Log::Info("[IAP Restore] still checking...");
        root->uiController->waitingScreen->Show("Contacting store...", 1,
                                                "Please wait a minute between checking for Restore Purchases.", {});
        return;
    }
    checking = StartSequence(Check());
}

Sequence UI_RestorePurchases::Check() {
    isChecking = true;
    whileChecking.Invoke(true);
    Log::Info("[IAP Restore] checking for purchases to restore.");
    if (!iap) iap = GameController::Current()->iap;
    // Marks the span in which an answer arrives inside this very sequence: OnRestoreAnswered then
    // skips Stop, and the test of isChecking below ends the sequence without the wait.
    isStarting = true;
    iap->RestorePurchases({this, &UI_RestorePurchases::OnRestoreAnswered});
    isStarting = false;
    if (!isChecking) co_return;
    co_await Seconds(waitSecondsBetweenRestores);
    EndCheck();
}

// A store that answers at once does so from inside the check, which must not stop itself.
void UI_RestorePurchases::OnRestoreAnswered() {
    if (!isStarting) checking.Stop();
    EndCheck();
}

void UI_RestorePurchases::EndCheck() {
    // An answer can come after the wait has already closed the check; whileChecking must not
    // report the same end twice.
    if (!isChecking) return;
    isChecking = false;
    whileChecking.Invoke(false);
    Log::Info("[IAP Restore] done checking.");
}
