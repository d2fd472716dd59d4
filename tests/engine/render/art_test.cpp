// The baker, and the catalogue that reads what it wrote.
#include <cstdlib>
#include <fstream>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/render/test_art.h"
#include "engine/render/texture.h"
#include "platform/files.h"
#include "platform/scripted/temporary_folder.h"
#include "support/logged_errors.h"

namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::Field;
using testing::Pair;

Color MiddleOf(const Sprite& sprite) {
    const Vector2Int pixel = sprite.Uv().Center() * Vector2(sprite.GetTexture()->Size());
    return Bitmap::Read(sprite.GetTexture()->File()).ColorAt(pixel.x, pixel.y);
}

TEST(ArtCatalogueTest, ListsAFilesPartsInOrderWithTheirPlacesAndAttributes) {
    const ArtCatalogue art = TestArt();
    const ArtFile& figure = *art.FindFile("figure");
    EXPECT_THAT(figure.sprites, ElementsAre(Field(&ArtPart::name, "body"), Field(&ArtPart::name, "head")));
    EXPECT_THAT(figure.sprites[0].attributes, ElementsAre(Pair("bone", "hip")));
    EXPECT_EQ(figure.root.Attribute("kind"), "biped");
    EXPECT_EQ(figure.FindPoint("feet")->position, Vector2(1, 2));
    EXPECT_EQ(figure.ToWorld(figure.FindPoint("hand")->position), Vector2(3, 5));

    // Neither the head nor the hand's marker inside it makes the body larger than its ink and margin.
    const Rect body = art.FindSprite("figure/body").WorldBounds();
    EXPECT_LT(glm::distance(body.min, Vector2(-1.2f, -0.2f)), 1e-4f);
    EXPECT_LT(glm::distance(body.max, Vector2(1.2f, 4.2f)), 1e-4f);
    // The head reaches over the edge of the view box, and has twice the pixels.
    EXPECT_EQ(art.FindSprite("figure/head").Size(), Vector2(42, 42));
    EXPECT_FALSE(art.FindSprite("figure/tail"));
}

TEST(ArtCatalogueTest, APaletteSwapsColoursHoweverTheyAreSpelt) {
    const ArtCatalogue art = TestArt();
    EXPECT_THAT(art.FindFile("figure")->palettes, ElementsAre("swapped"));
    EXPECT_EQ(MiddleOf(art.FindSprite("figure/body")), Color::Hex(0xff0000));
    EXPECT_EQ(MiddleOf(art.FindSprite("figure@swapped/body")), Color::Hex(0x0000ff));
    EXPECT_EQ(MiddleOf(art.FindSprite("figure@swapped/head")).WithAlpha(1), Color::Hex(0xff0000));
}

TEST(ArtCatalogueTest, FilesShareANamedAtlasAndAnswerHitTests) {
    const ArtCatalogue art = TestArt();
    const Sprite panel = art.FindSprite("shapes/panel");
    EXPECT_EQ(panel.GetTexture(), art.FindSprite("flag").GetTexture());
    EXPECT_EQ(panel.Border(), (SpriteBorder{12, 12, 12, 12}));
    EXPECT_EQ(panel.AlphaAt({0.5f, 1}), 1);
    EXPECT_EQ(panel.AlphaAt({1, 1}), 0);
}

TEST(SpriteTest, AnUnknownNameIsEmptyButSurvivesBeingStored) {
    Sprite sprite;
    sprite.FromStored("no/such/sprite");
    EXPECT_FALSE(sprite);
    EXPECT_EQ(sprite.ToStored(), "no/such/sprite");
    EXPECT_FALSE(TakeLoggedErrors().empty());
}

TEST(TextureTest, DecodesAnImageFileAndRefusesOtherBytes) {
    const TemporaryFolder folder;
    Bitmap bitmap({2, 1});
    bitmap.bytes = {100, 50, 0, 100, 1, 2, 3, 255};
    bitmap.WritePng(folder.Path() / "picture.png");
    const std::string png = *Files::Read(folder.Path() / "picture.png");
    EXPECT_EQ(Texture::Decode(png)->Pixels().bytes, bitmap.bytes);
    for (const std::string& bytes : {std::string(), std::string("<html>"), png.substr(0, 40)}) {
        EXPECT_FALSE(Texture::Decode(bytes));
    }
}

class BakerTest : public testing::Test {
protected:
    void Write(const std::string& name, const std::string& body) const {
        fs::create_directories(folder.Path() / "source");
        std::ofstream(folder.Path() / "source" / name)
            << R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 8 8">)" << body << "</svg>";
    }

    bool Bake() const {
        const fs::path baker = InstalledAssetsFolder().parent_path() / "bin/bake_art";
        const std::string command = fmt::format(
            "cd '{}' && XDG_CACHE_HOME=\"$PWD/cache\" ASAN_OPTIONS=detect_leaks=0 '{}' source baked 1 2>errors",
            folder.Path().string(), baker.string());
        return std::system(command.c_str()) == 0;
    }

    Sprite Baked(const char* name) const { return ArtCatalogue(folder.Path() / "baked").FindSprite(name); }

    TemporaryFolder folder;
};

TEST_F(BakerTest, FollowsEditsAndRemovals) {
    Write("a.svg", R"(<rect width="8" height="8" fill="#f00"/>)");
    Write("b.svg", R"(<rect width="8" height="8"/>)");
    ASSERT_TRUE(Bake());
    const fs::path removedPage = Baked("b").GetTexture()->File();

    Write("a.svg", R"(<rect width="8" height="8" fill="#0f0"/>)");
    fs::remove(folder.Path() / "source/b.svg");
    ASSERT_TRUE(Bake());
    EXPECT_EQ(MiddleOf(Baked("a")), Color::Hex(0x00ff00));
    EXPECT_FALSE(Baked("b"));
    EXPECT_FALSE(fs::exists(removedPage));
}

TEST_F(BakerTest, NamesTheFileAndTheMistake) {
    const std::pair<const char*, const char*> cases[] = {
        {"<g>", "line 1"},
        {R"(<g data-sprite="x"/>)", R"(sprite "x": draws nothing)"},
        {R"(<g data-sprite="x"/><g data-sprite="x"/>)", "uses once"},
        {R"(<g data-sprite="x" data-box="0 0 8"/>)", "data-box"},
        {R"(<g data-sprite="x" data-box="0 0 8 8" data-slice="5 0 5 0"/>)", "overlap"},
        {R"(<g data-sprite="x" data-box="0 0 8 8" data-scale="1000"/>)", "lower data-scale"},
    };
    for (const auto& [body, complaint] : cases) {
        Write("bad.svg", body);
        EXPECT_FALSE(Bake()) << body;
        EXPECT_THAT(*Files::Read(folder.Path() / "errors"),
                    testing::AllOf(testing::HasSubstr("bad.svg"), testing::HasSubstr(complaint)));
    }
}

} // namespace
