#include "game/currencies/currency_controller.h"

bool CurrencyController::LoadData() {
    PersistedGameBehaviour::LoadData();
    const bool isNew = IsDirty();
    Edit().mediumCurrency.Initialize(*this);
    Edit().hardCurrency.Initialize(*this);
    // Linking the wallets changes nothing that is saved.
    if (!isNew) ClearDirty();
    return true;
}
