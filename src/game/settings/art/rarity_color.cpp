/*
 * Loads the rarity colours and serves them either as plain colours or as rich text. Every lookup
 * goes through SetupOf, which picks the rarity's set and throws when there is none; the text
 * overloads build on GetColor and always use the primary colour.
 */
#include "game/settings/art/rarity_color.h"

#include <stdexcept>

#include "engine/records/data_file.h"
#include "game/settings/art/color_tag.h"

RarityColor RarityColor::Authored() {
    return LoadDataFile<RarityColor>("art/rarity_colors.json");
}

Color RarityColor::GetColor(Card::Rarity rarity, ColorType type) const {
    // Resolved before the switch, so an unsupported rarity throws even when the colour type is
    // None.
    const ColorSetup& setup = SetupOf(rarity);
    switch (type) {
        case ColorType::Primary:
            return setup.primaryColor;
        case ColorType::Secondary:
            return setup.secondaryColor;
        case ColorType::Tertiary:
            return setup.tertiaryColor;
        default:
            // None ends up here; magenta is also the default of an unset ColorSetup.
            return Color::Magenta();
    }
}

std::string RarityColor::RarityColorString(Card::Rarity rarity, std::string_view text) const {
    return ColorTag(GetColor(rarity, ColorType::Primary), text);
}

std::string RarityColor::RarityColorString(Card::Rarity rarity) const {
    return RarityColorString(rarity, EnumName(rarity));
}

const RarityColor::ColorSetup& RarityColor::SetupOf(Card::Rarity rarity) const {
    switch (rarity) {
        case Card::Rarity::Common:
            return commonColor;
        case Card::Rarity::Rare:
            return rareColor;
        case Card::Rarity::Epic:
            return epicColor;
        case Card::Rarity::Legendary:
            return legendaryColor;
        default:
            throw std::logic_error("Rarity '" + EnumName(rarity) + "' is not implemented in RarityColor");
    }
}
