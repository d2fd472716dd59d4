// The three colours of each rarity: the primary for its name, a deeper secondary and a pale tertiary.
#pragma once

#include <string>
#include <string_view>

#include "engine/math/color.h"
#include "engine/records/record.h"
#include "game/cards/card_id.h"

struct RarityColor {
    enum class ColorType { None, Primary, Secondary, Tertiary };

    struct ColorSetup {
        Color primaryColor = Color::Magenta();
        Color secondaryColor = Color::Magenta();
        Color tertiaryColor = Color::Magenta();

        RECORD(ColorSetup, primaryColor, secondaryColor, tertiaryColor);
    };

    ColorSetup commonColor;
    ColorSetup rareColor;
    ColorSetup epicColor;
    ColorSetup legendaryColor;

    RECORD(RarityColor, commonColor, rareColor, epicColor, legendaryColor);

    static RarityColor Authored();

    // These throw std::logic_error for a card without a rarity.
    Color GetColor(Card::Rarity rarity, ColorType type) const;
    std::string RarityColorString(Card::Rarity rarity, std::string_view text) const;
    std::string RarityColorString(Card::Rarity rarity) const;

private:
    const ColorSetup& SetupOf(Card::Rarity rarity) const;
};
