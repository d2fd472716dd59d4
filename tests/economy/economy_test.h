// The running game, with what the economy's tests share.
#pragma once

#include "game/currencies/currency.h"
#include "game/game_test.h"
#include "tutorial/tutorial_controller.h"

class EconomyTest : public GameTest {
protected:
    // As a player who has been through the lessons that open the shop and the videos, saved for every later launch.
    void SetUp() override {
        GameTest::SetUp();
        TutorialController& tutorial = game->Tutorial();
        tutorial.SetFTUE_TapPawn(TutorialState::Completed);
        tutorial.SetFTUE_BattlePass(TutorialState::Completed);
        tutorial.SetFTUE_ShopUnlock(TutorialState::Completed);
        tutorial.SetFTUE_ShopBuyChest(TutorialState::Completed);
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
