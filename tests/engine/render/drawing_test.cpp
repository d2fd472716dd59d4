// Pixel tests, on a real GL context with no display.
#include <atomic>
#include <chrono>
#include <future>
#include <thread>

#include <GLES3/gl3.h>

#include "engine/render/camera.h"
#include "engine/render/gles/gles_backend.h"
#include "engine/render/graphics.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/test_art.h"
#include "engine/render/texture.h"
#include "platform/desktop/desktop_window.h"
#include "support/engine_test.h"

namespace {

constexpr Color red = Color::Hex(0xff0000);
constexpr Color green = Color::Hex(0x00ff00);
constexpr Color blue = Color::Hex(0x0000ff);
constexpr Color black = Color::Black();
constexpr Color white = Color::White();
constexpr int side = 100;
constexpr Rect whole{{0, 0}, {side, side}};
const Matrix4 identity(1);

class Painter : public Renderer {
public:
    explicit Painter(std::function<void(DrawList&)> paint) : paint(std::move(paint)) {}
    void Draw(DrawList& list) override { paint(list); }

private:
    std::function<void(DrawList&)> paint;
};

struct Pixel {
    int x; // from the left
    int y; // from the bottom
    Color color;
};

// The camera shows one world unit as one pixel, with the origin in the lower left corner.
class DrawingTest : public EngineTest {
protected:
    DrawingTest() {
        platform.Screen().size = {side, side};
        graphics.Attach(MakeGlesBackend());
    }
    ~DrawingTest() override {
        app.reset();
        EXPECT_EQ(glGetError(), GLenum{GL_NO_ERROR});
    }

    static Camera& AddCamera() {
        Camera& added = Node::Create("Camera").Add<Camera>();
        added.GetNode().SetPosition({side / 2, side / 2, -10});
        added.orthographic = true;
        added.orthographicSize = side / 2;
        return added;
    }

    static Painter& AddPainter(std::function<void(DrawList&)> paint) {
        return Node::Create("Painter").Add<Painter>(std::move(paint));
    }

    static Painter& AddSquare(const Rect& area, Color color) {
        return AddPainter([=](DrawList& list) { list.DrawQuad(area, {}, identity, {.color = color}); });
    }

    static void Draw(DrawList& list, const Sprite& sprite, const Rect& area, Paint paint = {}) {
        paint.texture = sprite.GetTexture();
        list.DrawQuad(area, sprite.Uv(), identity, paint);
    }

    // Frames on the screen go on while the pages they need are read.
    void StepUntilPagesAreIn() {
        Step();
        for (int wait = 0; wait < 10000 && graphics.Backend()->PagesBeingRead() > 0; ++wait) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            Step();
        }
        ASSERT_EQ(graphics.Backend()->PagesBeingRead(), 0u);
    }

    static std::array<std::uint8_t, 4> ScreenPixel(int x, int y) {
        std::array<std::uint8_t, 4> pixel{};
        glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel.data());
        return pixel;
    }

    void Expect(std::initializer_list<Pixel> pixels) {
        const Bitmap screen = graphics.Capture();
        for (const auto& [x, y, color] : pixels) {
            const Color seen = screen.ColorAt(x, side - 1 - y);
            EXPECT_THAT((std::array{seen.r, seen.g, seen.b, seen.a}),
                        testing::Pointwise(testing::FloatNear(0.02f), {color.r, color.g, color.b, color.a}))
                << "at " << x << ", " << y;
        }
    }

    DesktopWindow window{{.size = PixelSize{side, side}, .offscreen = true}};
    Graphics& graphics = App().Local<Graphics>();
    Camera& camera = AddCamera();
    const ArtCatalogue art = TestArt();
    const Sprite flag = art.FindSprite("flag"); // red above blue
    const Sprite panel = art.FindSprite("shapes/panel");
};

TEST_F(DrawingTest, EachFrameReachesTheWindowTheRightWayUp) {
    AddPainter([&](DrawList& list) { Draw(list, flag, whole); });
    StepUntilPagesAreIn();
    EXPECT_THAT(ScreenPixel(50, 0), testing::ElementsAre(0, 0, 255, 255));
    Expect({{0, 99, red}, {99, 0, blue}});
}

TEST_F(DrawingTest, AFrameGoesOnWithoutAPageBeingReadAndShowsItOnceItIsIn) {
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    graphics.Attach(MakeGlesBackend([released](const std::filesystem::path& file) {
        released.wait_for(std::chrono::seconds(5)); // a frame that waited for it would show it
        return Bitmap::Read(file);
    }));
    AddSquare(whole, green);
    AddPainter([&](DrawList& list) { Draw(list, flag, {{0, 0}, {side, side / 2}}); });
    Step(3);
    EXPECT_THAT(ScreenPixel(50, 25), testing::ElementsAre(0, 255, 0, 255));
    EXPECT_EQ(graphics.Backend()->PagesBeingRead(), 1u);

    release.set_value();
    StepUntilPagesAreIn();
    EXPECT_THAT(ScreenPixel(50, 10), testing::ElementsAre(0, 0, 255, 255));
    EXPECT_THAT(ScreenPixel(50, 90), testing::ElementsAre(0, 255, 0, 255));
}

TEST_F(DrawingTest, AtlasNeighboursDoNotBleedAtAnyScale) {
    const Sprite square = art.FindSprite("shapes/green");
    AddPainter([&](DrawList& list) {
        Draw(list, square, {{10, 10}, {100, 100}});
        Draw(list, square, {{0, 0}, {3, 3}});
    });
    Expect({{10, 10, green}, {99, 99, green}, {0, 0, green}, {2, 2, green}, {5, 5, black}});
}

TEST_F(DrawingTest, FineDetailAveragesOutWhenShrunk) {
    Bitmap lines({80, 80}, PixelFormat::Alpha);
    for (std::size_t i = 0; i < lines.bytes.size(); i += 4) lines.bytes[i] = 255;
    const Sprite sprite = Sprite::FromTexture(Texture::Picture(lines));
    AddPainter([&](DrawList& list) { Draw(list, sprite, {{0, 0}, {10, 10}}); });
    Expect({{5, 5, {0.25f, 0.25f, 0.25f}}});
}

TEST_F(DrawingTest, BlendsAndRecolours) {
    camera.backgroundColor = Color{0, 0.5f, 0};
    AddPainter([&](DrawList& list) {
        const auto column = [](float index) { return Rect::FromSize({index * 20, 0}, {20, side}); };
        Draw(list, flag, column(0), {.color = white.WithAlpha(0.5f)});
        Draw(list, flag, column(1), {.color = white.WithAlpha(0.5f), .blend = BlendMode::Additive});
        Draw(list, flag, column(2), {.effects = {1, Color{1, 1, 0}, 2}});
        Draw(list, panel, column(3), {.effects = {.flash = blue}});
        Draw(list, art.FindSprite("figure/head"), column(4));
    });
    Expect({{10, 90, {0.5f, 0.25f, 0}},
            {30, 90, {0.5f, 0.5f, 0}},
            {50, 90, {0.6f, 0.6f, 0}},
            {70, 50, blue},
            {60, 0, {0, 0.5f, 0}},
            {90, 50, {0, 0.25f, 0.5f}}});
}

TEST_F(DrawingTest, AnOpaquePictureCoversWhatIsBehindYetFadesAndLeavesOthersBlending) {
    camera.backgroundColor = Color{0, 0.5f, 0};
    AddPainter([&](DrawList& list) {
        Draw(list, flag, {{0, 0}, {40, side}}, {.blend = BlendMode::Opaque});
        Draw(list, flag, Rect::FromSize({40, 0}, {30, side}),
             {.color = white.WithAlpha(0.5f), .blend = BlendMode::Opaque});
        Draw(list, flag, Rect::FromSize({70, 0}, {30, side}), {.color = white.WithAlpha(0.5f)});
    });
    Expect({{20, 90, red}, {20, 10, blue}, {55, 90, {0.5f, 0.25f, 0}}, {85, 90, {0.5f, 0.25f, 0}}});
}

TEST_F(DrawingTest, SortsByLayerThenOrderThenHierarchyAndKeepsGroupsTogether) {
    Painter& grouped = AddSquare({{0, 0}, {80, 100}}, red);
    grouped.sortingOrder = 1000;
    Node& group = Node::Create("Group");
    group.Add<SortingGroup>().sortingOrder = 5;
    grouped.GetNode().SetParent(&group);
    AddSquare({{0, 0}, {60, 100}}, green).sortingOrder = 6;
    AddSquare({{0, 0}, {40, 100}}, blue).sortingOrder = 6;
    Painter& front = AddSquare({{0, 0}, {20, 100}}, white);
    front.sortingLayer = SortingLayers::bench;
    front.sortingOrder = -50;
    AddSquare(whole, Color::Magenta());
    Expect({{10, 0, white}, {30, 0, blue}, {50, 0, green}, {70, 0, red}, {90, 0, Color::Magenta()}});

    front.SetEnabled(false);
    group.Require<SortingGroup>().drawnByAncestor = true;
    Expect({{10, 0, blue}, {70, 0, Color::Magenta()}});
    AddPainter([&](DrawList& list) { DrawScene(group, ~0u, list); }).sortingOrder = 7;
    Expect({{10, 0, red}});
}

TEST_F(DrawingTest, GatheringDrawCallsNeverChangesWhatCoversWhat) {
    const Sprite body = art.FindSprite("figure/body");
    const Sprite blueBody = art.FindSprite("figure@swapped/body");
    const Sprite square = art.FindSprite("shapes/green");
    AddPainter([&](DrawList& list) {
        for (float x = 0; x < side; x += 20) {
            Draw(list, square, Rect::FromSize({x, 0}, {16, 36}));
            Draw(list, body, Rect::FromSize({x, 0}, {16, 28}));
            Draw(list, blueBody, Rect::FromSize({x, 0}, {16, 18}));
            Draw(list, square, Rect::FromSize({x, 0}, {16, 8}));
        }
    });
    for (int x = 8; x < side; x += 20) Expect({{x, 4, green}, {x, 12, blue}, {x, 22, red}, {x, 32, green}});
    EXPECT_LT(graphics.DrawCalls(), 10) << "of 20 quads, no two in a row from one atlas";
}

TEST_F(DrawingTest, TheFiguresOfAFrameCountEveryOverlapAndNoMoreThanTheScreenForWhatSpillsOff) {
    AddPainter([&](DrawList& list) {
        Mesh layers; // one mesh, so one outline round all three
        for (int i = 0; i < 3; ++i) layers.AddQuad(Mesh::Quad(whole, {}));
        list.Draw(layers, identity, {});
        list.DrawQuad({{-side, -side}, {2 * side, 2 * side}}, {}, identity, {}); // each triangle fills the screen
        list.DrawQuad({{side * 2, 0}, {side * 3, side}}, {}, identity, {});      // off screen
    });
    Step();
    const Graphics::Stats& drawn = graphics.LastStats();
    EXPECT_EQ(drawn.passes, 1);
    EXPECT_EQ(drawn.triangles, 8u);
    EXPECT_FLOAT_EQ(drawn.pixelsFilled, 5 * side * side);
    EXPECT_EQ(drawn.largestTarget, Vector2Int(side, side));
}

TEST_F(DrawingTest, ClipsNestAndMasksCutBothWays) {
    ShapeMask mask{panel, {{20, 20}, {80, 80}}, 2};
    AddPainter([&](DrawList& list) {
        list.PushClip({{0, 0}, {70, 100}}, identity);
        list.PushMask(mask, identity);
        list.DrawQuad(whole, {}, identity, {.color = red});
        list.Pop();
        list.Pop();
        list.DrawQuad({{90, 0}, {100, 100}}, {}, identity, {.color = blue});
    });
    Expect({{50, 50, red}, {21, 50, red}, {22, 22, black}, {10, 50, black}, {75, 50, black}, {95, 50, blue}});
    mask.inverted = true;
    Expect({{50, 50, black}, {21, 50, black}, {22, 22, red}, {10, 50, red}, {75, 10, black}});
}

TEST_F(DrawingTest, ADistanceFieldFillsToEachEdgeAndFollowsEdits) {
    const auto field = Texture::Dynamic({side, 1}, PixelFormat::Alpha);
    Mesh mesh;
    mesh.AddQuad(whole, field->Uv(), blue);
    for (Vertex& vertex : mesh.vertices) vertex.edge = 0.2f;
    mesh.AddQuad(whole, field->Uv(), red);
    AddPainter([&](DrawList& list) { list.Draw(mesh, identity, {.texture = field.get(), .distanceField = true}); });
    Expect({{90, 0, black}});

    for (int x = 0; x < side; ++x) *field->EditPixels().Pixel(x, 0) = ToByte(static_cast<float>(x) / side);
    Expect({{17, 0, black}, {23, 0, blue}, {47, 0, blue}, {53, 0, red}});
}

TEST_F(DrawingTest, ARenderedTextureServesAsBackdropAndAsSprite) {
    Node& scenery = AddPainter([&](DrawList& list) { Draw(list, flag, whole); }).GetNode();
    scenery.SetLayer(Layers::portrait);
    Expect({{50, 90, black}});

    Camera& second = AddCamera();
    second.SetEnabled(false);
    second.cullingMask = Layers::Mask(Layers::portrait);
    second.targetTexture = Texture::RenderTarget({64, 64});
    second.Render();
    scenery.SetActive(false);

    camera.backdrop = second.targetTexture;
    AddPainter([&](DrawList& list) { Draw(list, Sprite::FromTexture(camera.backdrop), {{0, 0}, {20, 20}}); });
    Expect({{50, 90, red}, {50, 10, blue}, {10, 15, red}, {10, 5, blue}});
}

TEST_F(DrawingTest, AWindowOfAnotherShapeShowsTheViewportBetweenBarsWithItsClipsInPlace) {
    graphics.LimitShape(0.5f, 0.5f, green);
    AddPainter([&](DrawList& list) {
        list.PushClip({{0, 0}, {50, 100}}, identity);
        list.DrawQuad(whole, {}, identity, {.color = red});
        list.Pop();
    });
    Expect({{10, 50, green}, {30, 50, red}, {60, 50, black}, {90, 50, green}});
}

TEST_F(DrawingTest, CamerasDrawByDepth) {
    Camera& lower = AddCamera();
    lower.depth = -1;
    lower.backgroundColor = green;
    lower.cullingMask = Layers::Mask(Layers::portrait);
    camera.backgroundColor.reset();
    AddSquare({{0, 0}, {30, 100}}, red);
    AddSquare({{0, 0}, {60, 100}}, blue).GetNode().SetLayer(Layers::portrait);
    Expect({{10, 0, red}, {50, 0, blue}, {90, 0, green}});
    EXPECT_EQ(Camera::Main(), &lower);
}

TEST_F(DrawingTest, ASpriteAppearsWhereThePerspectiveCameraSaysItIs) {
    camera.orthographic = false;
    SpriteRenderer& renderer = Node::Create("Body").Add<SpriteRenderer>(art.FindSprite("figure/body"));
    renderer.GetNode().SetPosition({53, 48, 5});
    renderer.GetNode().SetLocalScale({-1, 1, 1});
    const Vector2Int feet = camera.WorldToScreenPoint({53, 48, 5});
    const Vector2Int top = camera.WorldToScreenPoint({53, 52, 5});
    Expect(
        {{feet.x, feet.y + 2, red}, {feet.x, feet.y - 2, black}, {top.x, top.y - 2, red}, {top.x, top.y + 2, black}});

    renderer.GetNode().SetPosition({50, 50, -15});
    Expect({{50, 45, black}, {50, 55, black}});
}

TEST_F(DrawingTest, AMeshTakesItsMaterialsColourAndScroll) {
    Bitmap stripes({4, 1}, PixelFormat::Alpha);
    stripes.bytes = {255, 255, 0, 0};
    const auto texture = Texture::Picture(stripes);
    texture->repeats = true;
    const auto shared = std::make_shared<Material>();
    shared->texture = texture;
    shared->SetColor(red);
    MeshRenderer& renderer = Node::Create("Mesh").Add<MeshRenderer>();
    renderer.mesh.AddQuad(whole, texture->Uv());
    renderer.SetSharedMaterial(shared);
    Expect({{25, 0, red}, {75, 0, black}});

    renderer.OwnMaterial()->SetTextureOffset(Material::PropertyId(Material::mainTexture), {0.5f, 0});
    shared->SetColor(green);
    Expect({{25, 0, black}, {75, 0, red}});
}

TEST_F(DrawingTest, TexturesAreReleasedAndComeBackWhenDrawnAgain) {
    Sprite shown = Sprite::FromTexture(Texture::RenderTarget({8, 8}));
    Painter& painter = AddPainter([&](DrawList& list) { Draw(list, shown, whole); });
    Step();
    EXPECT_GT(graphics.Backend()->TextureBytes(), 0u);
    shown = flag;
    Step();
    graphics.Backend()->ReleaseTextures();
    EXPECT_EQ(graphics.Backend()->TextureBytes(), 0u);

    Expect({{50, 90, red}});
    painter.SetEnabled(false);
    Run(40);
    EXPECT_EQ(graphics.Backend()->TextureBytes(), 0u);
}

TEST_F(DrawingTest, APageTakesOnlyTheMemoryThatItsSizeOnScreenNeeds) {
    Rect area{{0, 0}, {6, 6}};
    AddPainter([&](DrawList& list) { Draw(list, flag, area); });
    StepUntilPagesAreIn();
    const std::size_t small = graphics.Backend()->TextureBytes();
    Expect({{3, 5, red}, {3, 0, blue}});

    area = whole;
    StepUntilPagesAreIn();
    EXPECT_EQ(graphics.Backend()->TextureBytes(), 16 * small);
    Expect({{50, 52, red}, {50, 47, blue}});
}

// A larger copy asked for in a frame that then went back to the smaller one is never taken: once read, it is no longer
// being read, or whoever waits for every page to be in would wait for ever.
TEST_F(DrawingTest, ALargerPageReadForAFrameThatNoLongerNeedsItIsNotStillBeingRead) {
    std::atomic<bool> held = false;
    graphics.Attach(MakeGlesBackend([&held](const std::filesystem::path& file) {
        for (int wait = 0; wait < 5000 && held; ++wait) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return Bitmap::Read(file);
    }));
    Rect area{{0, 0}, {6, 6}};
    AddPainter([&](DrawList& list) { Draw(list, flag, area); });
    StepUntilPagesAreIn();

    held = true;
    area = whole;
    Step(); // drawn from the smaller copy meanwhile
    ASSERT_EQ(graphics.Backend()->PagesBeingRead(), 1u);
    area = {{0, 0}, {6, 6}};
    held = false;
    StepUntilPagesAreIn();
    Expect({{3, 5, red}, {3, 0, blue}});
}

TEST_F(DrawingTest, AMissingPageIsReportedOnceAndDrawsNothing) {
    const Sprite lost = Sprite::FromTexture(Texture::Baked("nowhere.png", {8, 8}));
    AddPainter([&](DrawList& list) { Draw(list, lost, whole); });
    Step(3);
    Expect({{50, 50, black}});
    EXPECT_EQ(TakeLoggedErrors().size(), 1u);
}

} // namespace
