// The looks of offers, and of the rewards that they and other screens show.
#pragma once

#include <vector>

#include "economy/offers/offer.h"
#include "engine/render/sprite.h"
#include "game/settings/art_settings.h"

class GameController;

// The colours and the character that dress an offer. GetColorScheme finds a scheme by `id` and
// takes the first match.
struct OfferColorScheme {
    OfferColorSchemeID id = OfferColorSchemeID::None;
    CardID character = CardID::C_Knight;
    int starLevel = 1;
    Color lastChanceBanner = Color::White();
    Color bannerPrimary = Color::White();
    Color bannerSecondary = Color::White();
    Color bannerTertiary = Color::White();
    Color text = Color::White();
    Color background = Color::White();

    RECORD(OfferColorScheme, id, character, starLevel, lastChanceBanner, bannerPrimary, bannerSecondary, bannerTertiary,
           text, background);
};

struct ArtSettings::OfferSettings {
    // How one type of reward looks. GetOfferVisuals takes the first entry of a type, so a second
    // one for the same type is not reached.
    struct OfferEntryVisuals {
        RewardType type = RewardType::Invalid;
        Sprite image;
        Color textColor = Color::White();
        // GetRewardIconVisuals does not pass this one on; it copies only `textColor` and
        // `glowColor`.
        Color textColor2 = Color::White();
        Color glowColor = Color::White();

        RECORD(OfferEntryVisuals, type, image, textColor, textColor2, glowColor);
    };

    std::vector<OfferEntryVisuals> visuals;
    float openingDelay = 1; // seconds
    std::vector<OfferColorScheme> colorSchemes;
    // Stands in for any id that `colorSchemes` lacks, which is why GetColorScheme can return a
    // reference and not a pointer.
    OfferColorScheme fallbackColorScheme;

    RECORD(OfferSettings, visuals, openingDelay, colorSchemes, fallbackColorScheme);

    static OfferSettings Authored();

    // Only currencies and lootboxes have any.
    const OfferEntryVisuals* GetOfferVisuals(RewardType type) const;
    const OfferColorScheme& GetColorScheme(OfferColorSchemeID id) const;
};

// What a screen needs to draw one reward. GetRewardIconVisuals returns it with these defaults when
// it has no visuals for the reward.
struct RewardIconData {
    Sprite icon;
    Color textColor = Color::White();
    // Zero in every channel, so a reward without visuals shows no glow.
    Color glowColor{0, 0, 0, 0};
};

// Outside an offer pack, the picture follows the amount or the box.
RewardIconData GetRewardIconVisuals(const GameController& game, const RewardDefinition* reward, bool isFromOfferPack);
