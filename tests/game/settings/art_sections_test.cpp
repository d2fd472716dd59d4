/*
 * Checks the authored art against the enums and rules that the game looks it up by. Several tests
 * walk an enum, leave out the values that stand for nothing, and demand a picture, name or colour
 * for the rest, so a new enum value without art fails here. Others replace a section's entries
 * with small ones of their own to pin down clamping, ties, defaults and text format. Each test
 * gets a new fixture, and with it an ArtSettings of its own to change.
 */
#include <set>

#include "battle/traits/trait_type.h"
#include "engine/render/texture.h"
#include "game/settings/art/icon_sets.h"
#include "game/settings/art/icon_settings.h"
#include "game/settings/art/lootbox_art.h"
#include "game/settings/art/particle_settings.h"
#include "game/settings/art/rarity_color.h"
#include "game/settings/art/themes.h"
#include "game/settings/art/world_settings.h"
#include "support/engine_test.h"

namespace {

// Reading a section logs an error, and so fails the test, for every picture that it names and the art lacks.
class ArtSectionsTest : public EngineTest {
protected:
    ArtSettings art;
};

// Puts an underscore before each capital but one at the very start, then lowers it: "TwoWords"
// gives "two_words". Capitals in a row are split one by one, so "ABTest" gives "a_b_test".
std::string SnakeCase(const std::string& name) {
    std::string result;
    for (char letter : name) {
        if (std::isupper(letter) && !result.empty()) result += '_';
        result += static_cast<char>(std::tolower(letter));
    }
    return result;
}

TEST_F(ArtSectionsTest, EveryThemeHasItsArtAndFillsTheTallestScreen) {
    for (WorldTheme theme : EnumValues<WorldTheme>()) {
        if (theme == WorldTheme::Invalid) continue;
        SCOPED_TRACE(EnumName(theme));
        const auto& world = art.GetWorldSettings(theme);
        EXPECT_TRUE(world.square && world.blurredBackground && world.bench.separator && world.GetWorldPreview());
        EXPECT_TRUE(world.frame.HasBorder() && world.bench.sprite.HasBorder());
        // The arena needs a single background, while the other themes need at least three.
        EXPECT_GE(world.backgrounds.size(), theme == WorldTheme::Arena ? 1u : 3u);
        for (const StageScenery& scenery : world.backgrounds) {
            EXPECT_TRUE(scenery.picture.WorldSize().x >= 19.6f && scenery.picture.WorldSize().y >= 45);
            EXPECT_TRUE(Sprite::Find(scenery.motes.sprite));
            // The preview needs a texture of its own: if it shared one with a background, showing
            // it in a menu would load the full scenery.
            EXPECT_NE(scenery.picture.GetTexture(), world.GetWorldPreview().GetTexture()) << "Menus would load it";
        }
    }
    // The value skipped above has no settings, and asking for it throws instead of returning a
    // default.
    EXPECT_THROW(art.GetWorldSettings(WorldTheme::Invalid), std::out_of_range);
}

TEST_F(ArtSectionsTest, StagesBeyondTheEndsGetTheNearestArt) {
    const auto& world = art.GetWorldSettings(WorldTheme::Modern);
    // The index is clamped to the list: -1 gives the first background and 99 the last. A stage
    // preview past the end falls back to the preview of the world.
    EXPECT_EQ(world.GetBackground(-1), &world.backgrounds.front());
    EXPECT_EQ(world.GetBackground(1), &world.backgrounds[1]);
    EXPECT_EQ(world.GetBackground(99), &world.backgrounds.back());
    EXPECT_EQ(world.GetStagePreview(99), world.GetWorldPreview());

    // With no backgrounds there is no nearest one to clamp to, so the lookups must give an empty
    // result and not touch the list's ends.
    const ArtSettings::WorldSettings bare;
    EXPECT_FALSE(bare.GetBackground(0) || bare.GetStagePreview(0) || bare.GetWorldPreview());
}

TEST_F(ArtSectionsTest, EveryKindOfBoxHasAChestOfItsOwn) {
    std::set<std::string> icons;
    for (LootboxType type : EnumValues<LootboxType>()) {
        if (type == LootboxType::RotatingLootbox_Final) continue;
        const ChestRarityArtSettings& chest = art.lootbox->GetRaritySettings(type);
        EXPECT_TRUE(chest.chestTop && chest.chestBottom && chest.coinBasic && chest.coinFlat) << EnumName(type);
        // The width is stored apart from the picture, so a chest top redrawn at another width
        // needs its setting changed too.
        EXPECT_EQ(chest.chestTop.Size().x, chest.chestTopWidth);
        icons.insert(chest.chestIcon.Name());
    }
    // The set drops duplicates, so two boxes sharing an icon would lower the count. A new box type
    // with its own icon raises it, and this number must then follow.
    EXPECT_EQ(icons.size(), 16u);
    EXPECT_THROW(art.lootbox->GetRaritySettings(LootboxType::RotatingLootbox_Final), std::invalid_argument);
}

TEST_F(ArtSectionsTest, EveryTraitRoleAndQuestionHasItsLook) {
    for (TraitType trait : EnumValues<TraitType>()) {
        if (trait == TraitType::None) continue;
        // The path is built from the enum name, so renaming a trait means renaming its picture as
        // well.
        EXPECT_TRUE(Sprite::Find("icons/traits/" + SnakeCase(EnumName(trait)))) << EnumName(trait);
    }
    for (UnitType type : EnumValues<UnitType>()) {
        EXPECT_EQ(static_cast<bool>(art.icons->GetIcon(type)), type != UnitType::None);
        EXPECT_EQ(art.icons->GetName(type).empty(), type == UnitType::None);
    }
    for (QuestionThemes theme : EnumValues<QuestionThemes>()) EXPECT_TRUE(art.themes->GetQuestionTheme(theme));
}

TEST_F(ArtSectionsTest, AnAmountGetsTheNearestPackAndATieTheEarlier) {
    auto& currencies = art.iconSets->currencies;
    EXPECT_EQ(currencies.GetSpriteForHardCurrency(INT_MAX).Name(), "icons/items/gems_7");

    const Sprite large("icons/items/coins_4"), small("icons/items/coins_1");
    // The larger pack is listed first so that the tie shows list order at work, not size. 199 is
    // 99 away from 100 and 101 away from 300, so the small pack wins; 200 is 100 away from both,
    // so the earlier entry wins.
    currencies.mediumCurrencySprites = {{large, 300}, {small, 100}};
    EXPECT_EQ(currencies.GetSpriteForMediumCurrency(199), small);
    EXPECT_EQ(currencies.GetSpriteForMediumCurrency(200), large);
}

TEST_F(ArtSectionsTest, RewardsAndRaritiesAreWrittenInTheirColours) {
    // The first entry has a half transparent colour and sprite 0; its alpha does not show up in
    // the text. The second leaves both out and so gets white and no sprite tag. A type with no
    // entry, such as Lootbox here, gives an empty text.
    art.themes->rewards = {{RewardType::Currency_Medium, Color::Hex(0x0ab0ff, 0.5f), 0}, {RewardType::Card}};
    EXPECT_EQ(art.themes->GetRewardAsText(RewardType::Currency_Medium, 1200), "<sprite=0><color=#0AB0FF>1200</color>");
    EXPECT_EQ(art.themes->GetRewardAsText(RewardType::Card, 3), "<color=#FFFFFF>3</color>");
    EXPECT_EQ(art.themes->GetRewardAsText(RewardType::Lootbox, 1), "");

    RarityColor colors = RarityColor::Authored();
    colors.rareColor.primaryColor = Color::Hex(0x1020ef);
    EXPECT_EQ(colors.RarityColorString(Card::Rarity::Rare, "Hero"), "<color=#1020EF>Hero</color>");
    // Without a label, the name of the rarity itself is written.
    EXPECT_EQ(colors.RarityColorString(Card::Rarity::Rare), "<color=#1020EF>Rare</color>");
    EXPECT_THROW(colors.RarityColorString(Card::Rarity::None), std::logic_error);
}

TEST_F(ArtSectionsTest, LargerRewardsSendMoreParticles) {
    for (RewardType type : {RewardType::Currency_Medium, RewardType::Currency_Hard, RewardType::BattlePassExperience}) {
        int before = 1;
        // Amounts double from 1 to 65536. The count may stay level between steps but never fall,
        // and must end above 10, so a constant small count would fail too.
        for (int amount = 1; amount < 100000; amount *= 2) {
            const int count = art.particles->GetParticleAmount(type, amount);
            EXPECT_GE(count, before) << EnumName(type) << ' ' << amount;
            before = count;
        }
        EXPECT_GT(before, 10);
    }
    EXPECT_EQ(art.particles->GetParticleAmount(RewardType::Lootbox, 500), 0);
}

} // namespace
