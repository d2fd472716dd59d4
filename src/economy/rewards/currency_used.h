// How a deal or an option is paid for.
#pragma once

#include "engine/records/named_enum.h"

NAMED_ENUM(CurrencyUsed, None = 0, MediumCurrency = 10, HardCurrency = 11, RewardedVideo = 100);
