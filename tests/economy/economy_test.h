// The running game, with what the economy's tests share.
#pragma once

#include "driver/lessons.h"
#include "game/currencies/currency.h"
#include "game/game_test.h"

class EconomyTest : public GameTest {
protected:
    // As a player who has been through the lessons that open the shop and the videos, saved for every later launch.
    void SetUp() override {
        GameTest::SetUp();
        CompleteShopLessons(game->Tutorial());
        Root().SaveData();
    }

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
