// Pixel tests of what a canvas draws.
#include "engine/render/gles/gles_backend.h"
#include "engine/render/graphics.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/embedded_renderers.h"
#include "engine/ui/image.h"
#include "engine/ui/mask.h"
#include "platform/desktop/desktop_window.h"
#include "support/ui_test.h"

namespace {

constexpr Color red = Color::Hex(0xff0000);
constexpr Color blue = Color::Hex(0x0000ff);
constexpr Color black = Color::Black();

// The canvas is 1080 by 1920 units on 108 by 192 pixels, ten units to a pixel. Shows takes a fresh
// capture on each call, so the tests change something and look again without a Step.
class CanvasDrawingTest : public UiTest {
protected:
    static constexpr PixelSize screen{108, 192};

    CanvasDrawingTest() {
        platform.Screen().size = screen;
        App().Local<Graphics>().Attach(MakeGlesBackend(), Graphics::ScreenDrawing::OnCapture);
        Step();
    }
    // The window is a member of this class and would be destroyed before anything in the base. The
    // application, which holds the graphics backend, therefore has to go first, while the window
    // still exists.
    ~CanvasDrawingTest() override { app.reset(); }

    // The point is in canvas units from the lower left corner.
    static bool Shows(Vector2Int point, const Color& color) {
        // The picture counts its rows from the top: y = 100 becomes row 191 - 10 = 181.
        const Color off =
            App().Local<Graphics>().Capture().ColorAt(point.x / 10, screen.height - 1 - point.y / 10) - color;
        // The tolerance absorbs rounding to bytes. Alpha is not compared.
        return glm::length(Vector3(off.r, off.g, off.b)) < 0.03f;
    }

    // 400 units square, with a red left half.
    static Sprite RedBeside(const Color& right, SpriteBorder border = {}) {
        Bitmap picture({40, 40});
        for (std::size_t i = 0; i < picture.bytes.size(); ++i) {
            // Four bytes to a pixel and 40 pixels to a row: byte 83 is pixel 20, column 20, so it
            // holds the alpha of the right colour.
            const Color& color = i / 4 % 40 < 20 ? red : right;
            picture.bytes[i] = static_cast<std::uint8_t>(255 * std::array{color.r, color.g, color.b, color.a}[i % 4]);
        }
        return Sprite(SpriteData{
            .texture = Texture::Picture(picture), .uv = {{0, 0}, {1, 1}}, .size = Vector2(400), .border = border});
    }

    DesktopWindow window{{.size = screen, .offscreen = true}};
};

TEST_F(CanvasDrawingTest, AnImageFollowsItsFillAndItsRectangle) {
    Image& bar = AddImage(root, "Bar", Box({0, 0}, {400, 400}), {}, red);
    EXPECT_TRUE(Shows({300, 100}, red));
    // A quarter of 400 units ends at x = 100. At a width of 800 the same fraction reaches 200.
    bar.SetFillAmount(0.25f);
    EXPECT_TRUE(Shows({50, 100}, red) && Shows({150, 100}, black));
    bar.GetRect().SetWidth(800);
    EXPECT_TRUE(Shows({150, 100}, red));
    // A quarter turn clockwise from the top covers the upper right quadrant, x from 400 to 800 and
    // y from 200 to 400.
    bar.SetFillMethod(FillMethod::Clockwise, FillOrigin::Top);
    EXPECT_TRUE(Shows({600, 300}, red) && Shows({200, 300}, black) && Shows({600, 100}, black));
}

TEST_F(CanvasDrawingTest, AnImageIsStretchedFittedTiledOrSliced) {
    Image& image = AddImage(root, "Flag", Box({0, 0}, {800, 400}), RedBeside(blue));
    EXPECT_TRUE(Shows({50, 200}, red) && Shows({350, 200}, red) && Shows({450, 200}, blue));

    // The square picture keeps its 400 units and is centred, from x = 200 to 600.
    image.SetPreserveAspect();
    EXPECT_TRUE(Shows({50, 200}, black) && Shows({250, 200}, red) && Shows({550, 200}, blue));

    // Tiles of 400 units repeat, so red starts again at x = 400.
    image.SetPreserveAspect(false).SetTileScale(1);
    EXPECT_TRUE(Shows({100, 200}, red) && Shows({300, 200}, blue) && Shows({500, 200}, red));

    // The left border keeps its 200 units while the rest stretches. Plain stretching would leave x
    // = 300 red.
    image.SetTileScale(0).SetSprite(RedBeside(blue, {.left = 200}));
    EXPECT_TRUE(Shows({150, 200}, red) && Shows({300, 200}, blue));
    // Halving the scale narrows the border to 100 units.
    image.SetSliceScale(0.5f);
    EXPECT_TRUE(Shows({50, 200}, red) && Shows({170, 200}, blue));
}

TEST_F(CanvasDrawingTest, AShapedMaskShowsItsOpaquePartOrCutsItOut) {
    auto& mask = AddRect<Mask>(root, "Page", Box({0, 0}, {400, 400}));
    // The opaque half of the shape ends at x = 200, although the mask's rectangle goes on to 400.
    mask.shape = RedBeside(Color::Clear());
    AddImage(mask.GetNode(), "Card", Box({0, 0}, {800, 400}), {}, blue);
    EXPECT_TRUE(Shows({100, 200}, blue) && Shows({300, 200}, black) && Shows({600, 200}, black));
    // Inverted, the mask also lets through what lies outside its rectangle, hence blue at x = 600.
    mask.inverted = true;
    EXPECT_TRUE(Shows({100, 200}, black) && Shows({300, 200}, blue) && Shows({600, 200}, blue));
}

TEST_F(CanvasDrawingTest, ACanvasWithItsOwnOrderIsStillMaskedAndFaded) {
    Node& page = AddRect<Mask>(root, "Page", Box({0, 0}, {400, 400})).GetNode();
    page.Add<CanvasGroup>().alpha = 0.5f;
    Image& card = AddImage(page, "Card", Box({0, 0}, {800, 400}), {}, red);
    AddImage(root, "Cover", Place::Fill(), {}, blue);
    EXPECT_TRUE(Shows({200, 200}, blue));

    // Lifted over the blue cover, the card still gets the page's alpha, half red over blue, and is
    // still cut at x = 400.
    card.GetNode().Add<Canvas>().OverrideSorting(1);
    EXPECT_TRUE(Shows({200, 200}, {0.5f, 0, 0.5f}));
    EXPECT_TRUE(Shows({600, 200}, blue));
}

TEST_F(CanvasDrawingTest, AFigureSortsAmongCanvasesUnlessItIsEmbedded) {
    Node& page = AddRect<Mask>(root, "Page", Box({0, 0}, {400, 400})).GetNode();
    page.Add<CanvasGroup>().alpha = 0.5f;
    Node& socket = AddRect(page, "Socket");
    Bitmap white({1, 1});
    // Sets all four channels, which makes the single pixel opaque white.
    std::ranges::fill(white.bytes, 255);
    Node& figure = socket.AddChild("Figure");
    figure.Add<SpriteRenderer>(Sprite::FromTexture(Texture::Picture(white)));
    figure.SetLocalScale(1000 * Canvas::unitsPerWorldUnit);
    AddImage(root, "Label", Box({0, 0}, {100, 100}), {}, blue);
    EXPECT_TRUE(Shows({50, 50}, Color::White()) && Shows({600, 200}, Color::White()));

    // Embedded, the figure is drawn at its socket's place in the page: under the later label,
    // faded to half and cut at x = 400.
    socket.Add<EmbeddedRenderers>();
    EXPECT_TRUE(Shows({50, 50}, blue));
    EXPECT_TRUE(Shows({200, 200}, {0.5f, 0.5f, 0.5f}));
    EXPECT_TRUE(Shows({600, 200}, black));
}

} // namespace
