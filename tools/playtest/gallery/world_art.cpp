// Every stage with a field and a bench on it, and contact sheets of the previews, chests and icons.
#include "battle/stage/world_background.h"
#include "engine/render/art_catalogue.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "gallery/gallery.h"
#include "game/settings/art/camera_grid_adjustment.h"
#include "game/settings/art/world_settings.h"
#include "ui/kit/theme.h"

namespace {

using WorldSettings = ArtSettings::WorldSettings;

// Gives back the renderer so that the caller can still tint or resize it. The position is local to
// the parent.
SpriteRenderer& AddSprite(Node& parent, const Sprite& sprite, const Vector3& position = Vector3(0)) {
    Node& node = parent.AddChild(sprite.Name());
    node.SetLocalPosition(position);
    return node.Add<SpriteRenderer>(sprite);
}

void AddSliced(Node& parent, const Sprite& sprite, Vector2 size) {
    SpriteRenderer& picture = AddSprite(parent, sprite);
    picture.drawMode = SpriteRenderer::DrawMode::Sliced;
    picture.size = size;
}

void AddField(Node& stage, const WorldSettings& world) {
    // The field is 8 by 6 squares of 2 units each, hence 16 by 12; the margin counts twice because
    // the frame stands out on both sides.
    AddSliced(stage, world.frame, Vector2(16, 12) + 2 * WorldSettings::frameMargin);
    for (int square = 0; square < 48; ++square) {
        // Squares are numbered row by row and centred on the stage's origin: square 0 lies at (-7,
        // -5), square 10 is column 2 of row 1 at (-3, -3), and square 47 lies at (7, 5).
        const int column = square % 8, row = square / 8;
        const Vector3 centre(2 * column - 7, 2 * row - 5, 0);
        AddSprite(stage, world.square, centre).color = (column + row) % 2 ? Color::Hex(0xeeeaea) : Color::White();
        // A second, translucent tile at the same centre tells the halves apart: columns 0 to 3 are
        // tinted white, 4 to 7 red.
        AddSprite(stage, Sprite("worlds/shared/square"), centre).color =
            column < 4 ? Theme::white.WithAlpha(0.2f) : Theme::Main(Tone::Red).WithAlpha(0.14f);
    }
}

void AddBench(Node& node, const WorldSettings::Bench& bench) {
    constexpr int places = 5;
    // Only the width follows from the number of places; the height stays the sprite's own.
    AddSliced(node, bench.sprite, {places * bench.singleWidth + bench.additionalWidth, bench.sprite.WorldSize().y});
    // A separator that serves as a seat is needed once per place, so 5 times; one that stands
    // between seats is needed 4 times.
    const int separators = bench.isSeparatorSeat ? places : places - 1;
    for (int i = 0; i < separators; ++i) {
        // Centres the row on the bench. Five separators fall at -2, -1, 0, 1 and 2 seat widths,
        // the middles of the places; four fall at -1.5, -0.5, 0.5 and 1.5, the borders between
        // them.
        AddSprite(node, bench.separator, {bench.singleWidth * (i - (separators - 1) / 2.0f), 0, 0});
    }
    AddSprite(node, bench.addition);
}

void BuildStage(Node& stage, const ArtSettings& art, const WorldSettings& world, const StageScenery& scenery) {
    auto& camera = stage.AddChild("Camera").Add<Camera>();
    camera.GetNode().SetLocalPosition(art.camera->basePosition);
    // The angle is 40 at an aspect of 0.5625 and grows as the screen gets narrower, so that the
    // sides of the field are not cut off: at 540x1170 it is 22.5 / 0.4615, about 48.75.
    camera.fieldOfView = 40 * 0.5625f / camera.Aspect();
    WorldBackground::Build(stage.AddChild("Background"), scenery);
    AddField(stage, world);
    Node& bench = stage.AddChild("Bench");
    bench.SetLocalPosition(art.camera->baseBenchPosition);
    AddBench(bench, world.bench);
}

// The short wait lets frames pass with the new subject before the picture, and the subject is
// destroyed afterwards so that it does not show in the next one.
void TakePicture(Driver& driver, Album& album, const std::string& caption, const Template& build) {
    Node& subject = Instantiate(build);
    driver.Wait(0.1f);
    album.Take(caption);
    subject.Destroy();
}

void ShowThemes(Driver& driver, Album& album) {
    const ArtSettings art;
    for (const WorldSettings& world : art.worlds->worlds) {
        int number = 0;
        for (const StageScenery& scenery : world.backgrounds) {
            // The number starts again at 1 for each world, so the theme's name is what keeps
            // captions of different worlds apart.
            TakePicture(driver, album, EnumName(world.themeId) + std::to_string(++number),
                        [&](Node& stage) { BuildStage(stage, art, world, scenery); });
        }
    }
}

// In rows of `columns`.
void BuildSheet(Node& sheet, const std::vector<Sprite>& sprites, int columns) {
    sheet.Add<Canvas>();
    AddImage(sheet, "Backdrop", Place::Fill(), Theme::Backdrop(Tone::Night));
    const float cell = Theme::pageWidth / columns;
    // With 4 columns, sprite 5 goes to column 1 of row 1, one cell right and one cell down, where
    // down is negative from the top left. Taking 8 off the size and moving by 4 leaves a gap of 4
    // on each side. Rows are not limited, so too few columns would run a long sheet off the
    // bottom.
    for (int i = 0; i < std::ssize(sprites); ++i) {
        const Place place =
            Place::At(Anchor::topLeft, cell * Vector2(i % columns, -(i / columns)) + Vector2(4, -4), Vector2(cell - 8));
        AddImage(sheet, sprites[i].Name(), place, sprites[i]).SetPreserveAspect();
    }
}

std::vector<Sprite> FindSprites(std::string_view folder, std::string_view namePrefix) {
    std::vector<Sprite> sprites;
    for (const auto& [name, file] : ArtCatalogue::Baked().Files()) {
        for (const ArtPart& part : file.sprites) {
            // Both tests look at the beginning only, so the folder "icons" does not take in
            // "ui/icons".
            if (name.starts_with(folder) && part.name.starts_with(namePrefix)) sprites.push_back(part.sprite);
        }
    }
    return sprites;
}

void ShowSheets(Driver& driver, Album& album) {
    const auto take = [&](const std::string& folder, std::string_view namePrefix, int columns) {
        std::string caption = folder + std::string(namePrefix);
        // Keeps slashes out of the caption: "ui/icons" becomes "ui_icons". Folder and prefix are
        // joined without a separator, as in "worldspreview".
        std::ranges::replace(caption, '/', '_');
        TakePicture(driver, album, caption,
                    [&](Node& sheet) { BuildSheet(sheet, FindSprites(folder, namePrefix), columns); });
    };
    take("worlds", "preview", 4);
    take("worlds", "blurred", 3);
    take("chests", "", 10);
    take("chests", "icon", 3);
    take("icons", "", 8);
    take("ui/icons", "", 6);
    take("brand", "", 2);
}

// Neither page asks for a started game, since both build their subjects from the art alone.
const Registered<GalleryPage> themes({.name = "themes", .show = ShowThemes});
const Registered<GalleryPage> sheets({.name = "art", .show = ShowSheets, .fixedSize = PixelSize{1080, 1920}});

} // namespace
