// How the shop's deal cards take a new set and what they say once a deal is taken.
#pragma once

#include <string>

#include "engine/records/record.h"
#include "game/settings/art_settings.h"

struct ArtSettings::DailyDealSettings {
    // A new set shows from the first card on: the first after `prepareRefreshDelay`, each further one `refreshDelay`
    // later.
    float prepareRefreshDelay = 1; // seconds
    float refreshDelay = 1;        // seconds
    // Whether a position without a deal shows the world that gives it one, or nothing at all.
    bool showLockedDeals = false;
    std::string textClaimed = "Claimed"; // a free deal, once taken
    std::string textSold = "Sold";

    RECORD(DailyDealSettings, prepareRefreshDelay, refreshDelay, showLockedDeals, textClaimed, textSold);

    static DailyDealSettings Authored();
};
