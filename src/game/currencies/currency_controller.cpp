#include "game/currencies/currency_controller.h"

bool CurrencyController::LoadData() {
    PersistedGameBehaviour::LoadData();
    state.mediumCurrency.Initialize(*this);
    state.hardCurrency.Initialize(*this);
    return true;
}
