// The currencies' colours, and their pictures from a handful to a cartload.
#pragma once

#include <vector>

#include "engine/math/color.h"
#include "engine/records/record.h"
#include "engine/render/sprite.h"
#include "game/cards/card_id.h"

struct IconSets {
    struct CurrencyColor {
        Color dark{0, 1, 1};
        Color light{0, 1, 1};

        RECORD(CurrencyColor, dark, light);
    };

    struct Set {
        Sprite icon;
        int size = 0; // the amount that the picture suggests

        RECORD(Set, icon, size);
    };

    struct Currencies {
        CurrencyColor mediumCurrencyColors;
        CurrencyColor hardCurrencyColors;
        std::vector<Set> mediumCurrencySprites;
        std::vector<Set> hardCurrencySprites;

        RECORD(Currencies, mediumCurrencyColors, hardCurrencyColors, mediumCurrencySprites, hardCurrencySprites);

        // The picture whose size is nearest; the earlier of two that are equally near.
        Sprite GetSpriteForMediumCurrency(int amount) const;
        Sprite GetSpriteForHardCurrency(int amount) const;

        const CurrencyColor& GetCurrencyColors(Card::ItemType type) const {
            return type == Card::ItemType::HardCurrency ? hardCurrencyColors : mediumCurrencyColors;
        }
    };

    Currencies currencies;

    RECORD(IconSets, currencies);

    static IconSets Authored();
};
