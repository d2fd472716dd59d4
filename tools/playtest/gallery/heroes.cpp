// Contact sheets of every figure at every star level and in every skin, at the size at which a phone 540 pixels wide
// shows it on the field; and a battle on each theme.
#include "battle/presentation/character.h"
#include "battle/world/world_controller.h"
#include "driver/battlefield.h"
#include "engine/render/camera.h"
#include "engine/render/layers.h"
#include "gallery/gallery.h"
#include "game/cards/card_asset_database.h"
#include "game/cards/cards_controller.h"
#include "game/root/game_controller.h"
#include "game/settings/art/world_settings.h"
#include "modes/sandbox/sandbox.h"

namespace {

constexpr int sheetLayer = 7;       // drawn by the sheet's camera alone
constexpr float fieldWidth = 18.4f; // the world units that the battle shows across the screen
constexpr float cellWidth = 3;
constexpr float rowHeight = 3;
constexpr int rowsPerSheet = 13;
constexpr PixelSize sheetSize{540, 1170};

void SetLayer(Node& node) {
    node.SetLayer(sheetLayer);
    for (Node* child : node.Children()) SetLayer(*child);
}

// One row for each unit: its skins side by side, each at one, two and three stars.
void BuildSheet(Node& sheet, const std::vector<const UnitAsset*>& units) {
    auto& camera = sheet.AddChild("Camera").Add<Camera>();
    camera.orthographic = true;
    camera.orthographicSize = fieldWidth * sheetSize.height / sheetSize.width / 2;
    camera.depth = 1000;
    camera.cullingMask = Layers::Mask(sheetLayer);
    camera.backgroundColor = Color::Hex(0xfff3dc);
    camera.GetNode().SetLocalPosition({0, 0, -10});

    for (int row = 0; row < std::ssize(units); ++row) {
        const UnitAsset& unit = *units[row];
        const CharacterMotion motion{unit.attackStyle, unit.attackTime, unit.attackAniamtionLength};
        for (int skin = 0; skin < std::ssize(unit.characterSkins) && skin < 2; ++skin) {
            for (int stars = 1; stars <= 3; ++stars) {
                const int column = 3 * skin + stars - 1;
                Node& figure = sheet.AddChild(unit.characterSkins[skin].art + " " + std::to_string(stars));
                figure.SetLocalPosition(
                    {cellWidth * (column - 2.5f) - 0.3f, camera.orthographicSize - rowHeight * (row + 1) + 0.35f, 0});
                BuildCharacter(figure, unit.characterSkins[skin].art, stars, motion);
            }
        }
    }
    SetLayer(sheet);
}

void ShowHeroes(Driver& driver, Album& album) {
    driver.WaitForGame();
    const CardAssetDatabaseQV27& database = *GameController::Current()->cards->database;
    std::vector<const UnitAsset*> units;
    units.push_back(database.GetUnit(CardID::U_Grunt));
    std::ranges::copy(database.GetAllUnitAssets(), back_inserter(units));
    for (int first = 0, sheet = 1; first < std::ssize(units); first += rowsPerSheet, ++sheet) {
        const std::vector part(units.begin() + first,
                               units.begin() + std::min<std::ptrdiff_t>(first + rowsPerSheet, std::ssize(units)));
        Node& built = Instantiate([&](Node& node) { BuildSheet(node, part); });
        driver.Wait(0.1f);
        album.Take(std::to_string(sheet));
        built.Destroy();
    }
}

// The same two teams, clashing, in each world.
void ShowThemeBattles(Driver& driver, Album& album) {
    using enum CardID;
    Battlefield field(driver);
    const ArtSettings art;
    for (const auto& world : art.worlds->worlds) {
        field.SetOut({.world = {.themeId = world.themeId},
                      .units = {{C_Knight, Team::Player, {3, 3}, 2},
                                {C_Ranger, Team::Player, {1, 1}},
                                {R_Witch, Team::Player, {1, 4}, 3},
                                {E_Orc, Team::Enemy, {4, 2}, 2},
                                {C_Sniper, Team::Enemy, {6, 4}},
                                {U_Grunt, Team::Enemy, {5, 0}}}});
        field.World().StartBattle();
        driver.Wait(1.6f);
        album.Take(EnumName(world.themeId));
    }
}

const Registered<GalleryPage> heroesPage(
    {.name = "heroes", .show = ShowHeroes, .startsGame = true, .fixedSize = sheetSize});
const Registered<GalleryPage> themeBattlesPage({.name = "theme-battles", .show = ShowThemeBattles, .startsGame = true});

} // namespace
