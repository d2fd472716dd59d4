/*
 * Loads the authored looks of offers and works out the icon and colours with which a reward is
 * shown. GetRewardIconVisuals starts from the entry authored for the reward's type. Outside an
 * offer pack it then replaces parts of that entry with art chosen by the amount or by the box.
 */
#include "economy/offers/offer_art.h"

#include <algorithm>

#include "economy/lootboxes/lootbox_settings.h"
#include "economy/rewards/reward_helper.h"
#include "engine/records/data_file.h"
#include "game/root/game_controller.h"
#include "game/settings/art/icon_sets.h"
#include "game/settings/art/lootbox_art.h"

ArtSettings::OfferSettings ArtSettings::OfferSettings::Authored() {
    return LoadDataFile<OfferSettings>("economy/offer_art.json");
}

auto ArtSettings::OfferSettings::GetOfferVisuals(RewardType type) const -> const OfferEntryVisuals* {
    // Other types are turned away before the search, so an entry authored for one of them has no
    // effect.
    if (!RewardHelper::IsCurrencyType(type) && type != RewardType::Lootbox) return nullptr;
    const auto found = std::ranges::find(visuals, type, &OfferEntryVisuals::type);
    return found == visuals.end() ? nullptr : &*found;
}

const OfferColorScheme& ArtSettings::OfferSettings::GetColorScheme(OfferColorSchemeID id) const {
    const auto found = std::ranges::find(colorSchemes, id, &OfferColorScheme::id);
    // The result refers into these settings, so it must not be kept beyond them or across a change
    // to `colorSchemes`.
    return found == colorSchemes.end() ? fallbackColorScheme : *found;
}

RewardIconData GetRewardIconVisuals(const GameController& game, const RewardDefinition* reward, bool isFromOfferPack) {
    const ArtSettings& art = game.ArtSettings();
    // A null reward and a type without visuals both lead to the default result: no authored icon,
    // white text and an all-zero glow.
    const auto* visuals = reward ? art.offers->GetOfferVisuals(reward->type) : nullptr;
    if (!visuals) return {};
    RewardIconData data{visuals->image, visuals->textColor, visuals->glowColor};
    if (isFromOfferPack) return data;

    const IconSets::Currencies& currencies = art.iconSets->currencies;
    // Currencies replace the icon and the text colour, a lootbox the icon and the glow. A box that
    // FindBox does not know keeps the authored looks.
    if (reward->type == RewardType::Currency_Hard) {
        data.icon = currencies.GetSpriteForHardCurrency(reward->amount);
        data.textColor = currencies.hardCurrencyColors.light;
    } else if (reward->type == RewardType::Currency_Medium) {
        data.icon = currencies.GetSpriteForMediumCurrency(reward->amount);
        data.textColor = currencies.mediumCurrencyColors.light;
    } else if (const LootboxDefinition* box = game.GameSettings().lootbox->FindBox(reward->LootboxId())) {
        const ChestRarityArtSettings& chest = art.lootbox->GetRaritySettings(box->boxType);
        data.icon = chest.chestIcon;
        data.glowColor = chest.buttonColor;
    }
    return data;
}
