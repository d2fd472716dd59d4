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

class CanvasDrawingTest : public UiTest {
protected:
    static constexpr PixelSize screen{108, 192};

    CanvasDrawingTest() {
        platform.Screen().size = screen;
        App().Local<Graphics>().Attach(MakeGlesBackend(), Graphics::ScreenDrawing::OnCapture);
        Step();
    }
    ~CanvasDrawingTest() override { app.reset(); }

    // The point is in canvas units from the lower left corner.
    static bool Shows(Vector2Int point, const Color& color) {
        const Color off =
            App().Local<Graphics>().Capture().ColorAt(point.x / 10, screen.height - 1 - point.y / 10) - color;
        return glm::length(Vector3(off.r, off.g, off.b)) < 0.03f;
    }

    DesktopWindow window{{.size = screen, .offscreen = true}};
};

TEST_F(CanvasDrawingTest, AnImageFollowsItsFillAndItsRectangle) {
    Image& bar = AddImage(root, "Bar", Box({0, 0}, {400, 400}), {}, red);
    EXPECT_TRUE(Shows({300, 100}, red));
    bar.SetFillAmount(0.25f);
    EXPECT_TRUE(Shows({50, 100}, red) && Shows({150, 100}, black));
    bar.GetRect().SetWidth(800);
    EXPECT_TRUE(Shows({150, 100}, red));
    bar.SetFillMethod(FillMethod::Clockwise, FillOrigin::Top);
    EXPECT_TRUE(Shows({600, 300}, red) && Shows({200, 300}, black) && Shows({600, 100}, black));
}

TEST_F(CanvasDrawingTest, ACanvasWithItsOwnOrderIsStillMaskedAndFaded) {
    Node& page = AddRect<Mask>(root, "Page", Box({0, 0}, {400, 400})).GetNode();
    page.Add<CanvasGroup>().alpha = 0.5f;
    Image& card = AddImage(page, "Card", Box({0, 0}, {800, 400}), {}, red);
    AddImage(root, "Cover", Place::Fill(), {}, blue);
    EXPECT_TRUE(Shows({200, 200}, blue));

    card.GetNode().Add<Canvas>().OverrideSorting(1);
    EXPECT_TRUE(Shows({200, 200}, {0.5f, 0, 0.5f}));
    EXPECT_TRUE(Shows({600, 200}, blue));
}

TEST_F(CanvasDrawingTest, AFigureSortsAmongCanvasesUnlessItIsEmbedded) {
    Node& page = AddRect<Mask>(root, "Page", Box({0, 0}, {400, 400})).GetNode();
    page.Add<CanvasGroup>().alpha = 0.5f;
    Node& socket = AddRect(page, "Socket");
    Bitmap white({1, 1});
    std::ranges::fill(white.bytes, 255);
    Node& figure = socket.AddChild("Figure");
    figure.Add<SpriteRenderer>(Sprite::FromTexture(Texture::Picture(white)));
    figure.SetLocalScale(1000 * Canvas::unitsPerWorldUnit);
    AddImage(root, "Label", Box({0, 0}, {100, 100}), {}, blue);
    EXPECT_TRUE(Shows({50, 50}, Color::White()) && Shows({600, 200}, Color::White()));

    socket.Add<EmbeddedRenderers>();
    EXPECT_TRUE(Shows({50, 50}, blue));
    EXPECT_TRUE(Shows({200, 200}, {0.5f, 0.5f, 0.5f}));
    EXPECT_TRUE(Shows({600, 200}, black));
}

} // namespace
