// Owns and saves the player's two wallets.
#pragma once

#include "game/currencies/currency.h"
#include "game/root/persisted_game_behaviour.h"

struct CurrencyState {
    MediumCurrency mediumCurrency;
    HardCurrency hardCurrency;

    RECORD(CurrencyState, mediumCurrency, hardCurrency);
};

class CurrencyController : public PersistedGameBehaviour<CurrencyState> {
public:
    static inline const std::string saveKey = RecordKey("CurrencyManager");
    std::string PersistedFieldName() const override { return saveKey; }
    bool LoadData() override;

    // A wallet handed out may change the record, so it is marked.
    ::MediumCurrency& MediumCurrency() { return Edit().mediumCurrency; }
    ::HardCurrency& HardCurrency() { return Edit().hardCurrency; }

    void MarkAsDirty() { SetDirty(); }
};
