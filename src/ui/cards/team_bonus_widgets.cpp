/*
 * Writes a legendary's team bonus into its widgets: the amount as a percent in the bonus's own
 * text, the icon of the favoured units and, in the larger widget, the head and description.
 * UI_TeamBonus finds the card behind the source, starts loading the head, then passes the source
 * on to its UI_TeamBonusText.
 */
#include "ui/cards/team_bonus_widgets.h"

#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/format/format.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "framework/extensions/utility_extensions.h"
#include "game/cards/cards_controller.h"
#include "game/cards/unit_card.h"
#include "game/settings/art/icon_settings.h"
#include "game/settings/art_settings.h"
#include "game/settings/game_settings.h"
#include "screens/widgets/ui_character_head.h"

double UI_TeamBonusText::Percent(float fraction) {
    constexpr int significantDigits = 7; // all that a float holds
    const float percent = fraction * 100;
    // Printing to seven significant digits and reading the result back drops the float's noise.
    return std::stod(fmt::format("{:.{}g}", percent, significantDigits));
}

void UI_TeamBonusText::SetBonusText(const TeamBonusSource& bonusSource, const UnitCard& /*unitCard*/) {
    const TeamBonus& bonus = bonusSource.bonus;
    teamBonusAmount->SetText(Format(GameSettings().bonuses.GetBonusText(bonus.bonusType), Percent(bonus.amount)));
    teamBonusIcon->SetSprite(ArtSettings().icons->GetIcon(bonus.unitsApplied));
}

void UI_TeamBonusText::SetBonusText(const UnitAsset& unit) {
    if (!unit.IsLegendaryCard()) return;
    const TeamBonus& bonus = unit.legendaryBonus;
    // Percent rounds before the floor does: 28.999998 becomes 29 and stays 29, where flooring it
    // directly would give 28.
    const auto whole = static_cast<int>(std::floor(Percent(bonus.amount)));
    teamBonusAmount->SetText(Format(GameSettings().bonuses.GetBonusText(bonus.bonusType), whole));
    // A unit without types leaves the icon as it was.
    if (!unit.GetUnitTypes().empty()) teamBonusIcon->SetSprite(ArtSettings().icons->GetIcon(unit.GetUnitTypes()[0]));
}

void UI_TeamBonus::OnInitialize() {
    teamBonusText->Initialize(*this);
}

void UI_TeamBonus::SetUIBonus(const TeamBonusSource& source) {
    if (source.cardSource == CardID::INVALID) return;
    SetLegendaryBonus(source);
}

void UI_TeamBonus::SetLegendaryBonus(const TeamBonusSource& source) {
    const UnitCard* card = Cards().GetUnitCard(source.cardSource, false);
    // SetUIBonus filters out an invalid source, but a valid id whose card is not found ends here,
    // so callers look the card up first.
    if (!card) throw std::logic_error("Card could not be found for the legendary card bonus.");
    UtilityExtensions::DestroyChildren(headSocket);
    // Without an asset the socket stays empty, and the texts below are still set.
    if (const auto* unit = static_cast<const UnitAsset*>(card->asset))
        head.Start(unit->InstantiateAsyncCharacterHead(*headSocket, false), *this, [](UI_CharacterHead*) {});
    bonusName->SetText(source.bonus.description);
    teamBonusText->SetBonusText(source, *card);
}
