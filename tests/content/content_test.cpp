// Every id that the game can ask for has its art. The sounds and the music are checked in audio_content_test.cpp, and
// the worlds, chests and trait icons in art_sections_test.cpp.
#include <set>

#include "battle/presentation/character_socket.h"
#include "battle/presentation/effect_controller.h"
#include "battle/projectiles/projectile_id.h"
#include "battle/traits/trait_settings.h"
#include "economy/shop/shop_settings.h"
#include "engine/assets/assets.h"
#include "engine/particles/particle_system.h"
#include "engine/records/data_file.h"
#include "engine/render/art_catalogue.h"
#include "engine/render/sprite_renderer.h"
#include "game/cards/card_asset_database.h"
#include "game/game_test.h"
#include "game/settings/art/icon_sets.h"
#include "game/settings/art_settings.h"
#include "game/settings/game_settings.h"
#include "services/store/store_product.h"

namespace {

// Every value of type `Wanted` held anywhere inside a record, through its lists, dictionaries and pointers.
template <class Wanted>
class Gather {
public:
    // Walks a value by its kind and calls itself for what it holds. It keeps no list of what it
    // has visited: a value reached by two paths is found twice, and the data must not lead back to
    // itself.
    void From(Records::Value value) {
        switch (value.type->kind) {
            case Records::Kind::Leaf:
            case Records::Kind::Converted:
                // Types are compared by the address of their description, and the cast below is
                // valid only after that match. Only leaves and converted values are compared, so a
                // Wanted that is described as a record or a list would never be found.
                if (value.type == &Records::TypeOf<Wanted>())
                    found.push_back(*static_cast<const Wanted*>(value.address));
                break;
            case Records::Kind::Nullable: {
                const Records::Value content = value.type->As<Records::NullableType>().Content(value.address);
                // An empty pointer or optional has no address and ends this branch of the walk.
                if (content.address) From(content);
                break;
            }
            case Records::Kind::List:
                value.type->As<Records::ListType>().ForEach(value.address, [&](Records::Value item) { From(item); });
                break;
            case Records::Kind::Dictionary:
                value.type->As<Records::DictionaryType>().ForEach(value.address,
                                                                  [&](Records::Value key, Records::Value item) {
                                                                      From(key);
                                                                      From(item);
                                                                  });
                // A dictionary can have fields of its own besides its entries, so it goes on to be
                // walked as a record.
                [[fallthrough]];
            case Records::Kind::Record:
                for (const Records::Field& field : value.type->As<Records::RecordType>().Fields(value.address)) {
                    From(field.value);
                }
                break;
        }
    }

    // Starts the walk with the type that the object really has. A UnitAsset passed as a CardAsset
    // would otherwise be walked with the fields of the base alone, and its skins and projectiles
    // would be missed.
    template <class Record>
    void FromRecord(const Record& record) {
        if constexpr (std::is_polymorphic_v<Record>) {
            if (typeid(record) != typeid(Record)) {
                // Casting to a void pointer gives the start of the whole object, which is the
                // address that the derived type's description has to go with. The const is cast
                // away only to fit Value; the walk just reads.
                From({const_cast<void*>(dynamic_cast<const void*>(&record)), &Records::DerivedTypeOf(typeid(record))});
                return;
            }
        }
        From(Records::Erase(record));
    }

    // In the order of the walk, repeats included. It grows with every call, which lets Named
    // collect from many records into one list.
    std::vector<Wanted> found;
};

class ContentTest : public GameTest {
protected:
    // What the cards and the traits name.
    template <class Wanted>
    std::vector<Wanted> Named() {
        Gather<Wanted> gather;
        for (const auto& asset : game->CardDatabase().AllAssets()) gather.FromRecord(*asset);
        gather.FromRecord(*game->GameSettings().traitSettings);
        return gather.found;
    }

    // The names of the sprites drawn at a star level. A part without the attribute shows at all
    // three; one marked "2 3" shows at 2 and 3 but not at 1. Searching for the digit as text works
    // because the levels have one digit.
    static std::set<std::string> ShownAt(const ArtFile& file, int stars) {
        std::set<std::string> shown;
        for (const ArtPart& part : file.sprites) {
            if (part.Attribute("stars", "1 2 3").find(std::to_string(stars)) != std::string_view::npos) {
                shown.insert(part.name);
            }
        }
        return shown;
    }

    // What the rig of every figure relies on: the joints of the grunt, the sockets, the portrait's frame, the three
    // faces at every star level, and new gear at each level.
    static void ExpectFigure(const std::string& name) {
        SCOPED_TRACE(name);
        const ArtFile* file = ArtCatalogue::Baked().FindFile(name);
        // ASSERT leaves only this function, so a missing file is reported and the caller goes on
        // to its next figure.
        ASSERT_TRUE(file);
        const ArtFile& grunt = *ArtCatalogue::Baked().FindFile("heroes/grunt");
        for (const ArtPart& joint : grunt.points) {
            // The grunt's file also has points that are no joints. A joint is known by its parent,
            // except the hips, which are let in by name.
            if (joint.attributes.contains("parent") || joint.name == "hips") {
                const ArtPart* own = file->FindPoint(joint.name);
                EXPECT_TRUE(own && own->Attribute("parent") == joint.Attribute("parent")) << joint.name;
            }
        }
        for (CharacterSocket socket : EnumValues<CharacterSocket>()) {
            EXPECT_TRUE(file->FindPoint("socket" + EnumName(socket))) << EnumName(socket);
        }
        EXPECT_TRUE(file->FindPoint("socketHit") && file->FindPoint("socketProjectile"));
        const ArtPart* portrait = file->FindPoint("portrait");
        EXPECT_TRUE(portrait && !portrait->Attribute("size").empty());

        // Starts empty, so the first level has to show something. After that each level is
        // compared with the one before it, by part names alone: new gear needs a part with a name
        // of its own.
        std::set<std::string> before;
        for (int stars = 1; stars <= 3; ++stars) {
            const std::set<std::string> shown = ShownAt(*file, stars);
            std::set<std::string_view> faces;
            int parts = 0;
            for (const ArtPart& part : file->sprites) {
                if (!shown.contains(part.name)) continue;
                EXPECT_TRUE(part.sprite) << part.name;
                EXPECT_TRUE(part.attributes.contains("bone")) << part.name;
                if (part.attributes.contains("eyes")) {
                    faces.insert(part.Attribute("eyes"));
                } else {
                    ++parts;
                }
            }
            EXPECT_EQ(faces, (std::set<std::string_view>{"blink", "open", "out"})) << stars << " stars";
            // The faces take turns, so together they count as one part. That leaves room for nine
            // others at each level.
            EXPECT_LE(parts + 1, 10) << stars << " stars";
            EXPECT_NE(shown, before) << stars << " stars look like " << stars - 1;
            before = shown;
        }
    }
};

TEST_F(ContentTest, EveryCardHasItsPicturesAndEveryHeroItsFigures) {
    // Shared by all the cards, so that a figure used twice is noticed even when two different
    // units use it.
    std::set<std::string> figures;
    for (CardID id : EnumValues<CardID>()) {
        if (id == CardID::U_Dummy || id == CardID::INVALID) continue;
        SCOPED_TRACE(EnumName(id));
        const CardAsset* card = game->CardDatabase().Get(id);
        ASSERT_TRUE(card);
        EXPECT_FALSE(card->Name().empty() || card->Info().empty());
        const auto* unit = dynamic_cast<const UnitAsset*>(card);
        if (!unit) {
            EXPECT_TRUE(card->cardVisual && card->cardPreview);
            continue;
        }
        // Must stop the test here, because front() on an empty list is undefined.
        ASSERT_GE(unit->characterSkins.size(), 2u) << "the default and at least one more";
        EXPECT_EQ(unit->characterSkins.front().art.find('@'), std::string::npos) << "the default first";
        for (const CharacterSkin& skin : unit->characterSkins) {
            EXPECT_TRUE(figures.insert(skin.art).second) << skin.art << " is someone else's";
            ExpectFigure(skin.art);
        }
        if (unit->projectileBased) {
            // None is the one id that the projectile test below passes over, so a None in this
            // list would stand for a shot without a checked look.
            EXPECT_THAT(unit->projectiles, testing::Each(testing::Ne(ProjectileId::None)));
        }
    }
    // The loop reaches only the skins of unit cards; this figure is asked for by its name.
    ExpectFigure("heroes/revenant");
}

// Builds the template and counts what it draws: its pictures and the sprites of its particles. Each must exist.
int ExpectDrawn(const Template& build) {
    Node& built = Instantiate(build);
    int drawn = 0;
    // Pictures that start switched off count too, as they may be shown later.
    for (SpriteRenderer* picture : built.GetAllInChildren<SpriteRenderer>(Search::IncludeInactive)) {
        EXPECT_TRUE(picture->sprite) << picture->GetNode().Name();
        ++drawn;
    }
    for (ParticleSystem* system : built.GetAllInChildren<ParticleSystem>(Search::IncludeInactive)) {
        for (const std::string& sprite : system->settings.sprites) {
            EXPECT_TRUE(Sprite::Find(sprite)) << sprite;
            ++drawn;
        }
    }
    // Removes the copy again, so that the tests that call this in a loop do not fill the scene.
    built.Destroy();
    return drawn;
}

TEST_F(ContentTest, EveryProjectileHasALook) {
    for (ProjectileId id : EnumValues<ProjectileId>()) {
        if (id == ProjectileId::None) continue;
        SCOPED_TRACE(EnumName(id));
        ASSERT_TRUE(Assets::Exists(ProjectileTemplateId(id)));
        // A template that exists but draws nothing fails here.
        EXPECT_GT(ExpectDrawn(Assets::Find(ProjectileTemplateId(id))), 0);
    }
}

TEST_F(ContentTest, EveryEffectAndLookThatTheDataNamesIsThereWithAllItsSprites) {
    std::vector<ParticleType> used = Named<ParticleType>();
    // Fields that name no effect hold None, which has no starter to look for.
    std::erase(used, ParticleType::None);
    // Guards the loop below: if the walk found nothing, the loop would have nothing to check and
    // would pass.
    EXPECT_GT(used.size(), 20u);
    for (ParticleType type : used) EXPECT_TRUE(game->Effects().GetParticleStarter(type)) << EnumName(type);

    const std::vector<TemplateReference> looks = Named<TemplateReference>();
    EXPECT_GT(std::ranges::count_if(looks, [](const TemplateReference& look) { return bool(look); }), 5);
    for (const TemplateReference& look : looks) {
        if (!look) continue;
        SCOPED_TRACE(look.id);
        ASSERT_TRUE(Assets::Exists(look.id));
        EXPECT_GT(ExpectDrawn(Assets::Find(look.id)), 0);
    }

    // Goes through all the types, also those that no card or trait names. Such a type may have no
    // starter: the casts then give null and both branches pass it over.
    for (ParticleType type : EnumValues<ParticleType>()) {
        if (type == ParticleType::None) continue;
        IParticleStarter* starter = game->Effects().GetParticleStarter(type);
        SCOPED_TRACE(EnumName(type));
        if (auto* pooled = dynamic_cast<ComplexBurstParticleStarter*>(starter)) {
            EXPECT_GT(ExpectDrawn(pooled->prefab), 0);
        } else if (auto* burst = dynamic_cast<BurstParticleStarter*>(starter); burst && burst->reference) {
            ASSERT_TRUE(Assets::Exists(burst->reference.Asset()));
            EXPECT_GT(ExpectDrawn(Assets::Find(burst->reference.Asset())), 0);
        }
    }
}

TEST_F(ContentTest, EveryPackOfCurrencyShowsAPileOfItsOwn) {
    const ArtSettings art;
    const IconSets::Currencies& piles = art.iconSets->currencies;
    // Two sets, so a pile of gems and a pile of coins may share a name, but two packs of the same
    // currency may not.
    std::set<std::string> gems, coins;
    int gemPacks = 0;
    for (const StoreProduct& product : LoadDataFile<StoreCatalog>("services/store.json").products) {
        for (const StorePayout& payout : product.payouts) {
            if (payout.subtype != "hard") continue;
            ++gemPacks;
            const Sprite pile = piles.GetSpriteForHardCurrency(static_cast<int>(payout.quantity));
            // The insertion fails for a name that is already there. An empty sprite is caught
            // first and never asked for its name.
            EXPECT_TRUE(pile && gems.insert(pile.Name()).second) << product.id << " looks like a smaller pack";
        }
    }
    // Shows that the loop did meet packs of gems; a changed subtype in the data would otherwise
    // leave it without anything to check.
    EXPECT_GE(gemPacks, 3);
    for (const ShopCoinItem& pack : game->GameSettings().shop->coins) {
        const Sprite pile = piles.GetSpriteForMediumCurrency(pack.coinCount);
        EXPECT_TRUE(pile && coins.insert(pile.Name()).second)
            << EnumName(pack.coinType) << " looks like a smaller pack";
    }
}

} // namespace
