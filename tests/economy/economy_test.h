// The running game, with what the economy's tests share.
#pragma once

#include "game/currencies/currency.h"
#include "game/game_test.h"

class EconomyTest : public GameTest {
protected:
    std::int64_t Coins() { return game->MediumCurrency().Current(); }
    std::int64_t Gems() { return game->HardCurrency().Current(); }

    // Long enough afterwards for whatever is checked once a second.
    void PassHours(double hours) {
        platform.Clock().Advance(hours * 3600);
        Run(1.1f);
    }

    // How many analytics events of that name have been sent since the last call.
    std::ptrdiff_t TakeEventCount(const std::string& name) {
        return std::ranges::count_if(platform.productLog.TakeLines(),
                                     [&](const std::string& line) { return line.starts_with("event " + name); });
    }
};
