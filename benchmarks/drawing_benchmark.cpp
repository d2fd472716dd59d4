// What drawing costs at 540x1170, on whatever GL the machine offers with no display.
#include <chrono>
#include <numeric>
#include <random>

#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

#include "engine/render/camera.h"
#include "engine/render/gles/gl_object.h"
#include "engine/render/gles/gles_backend.h"
#include "engine/render/graphics.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/node.h"
#include "platform/desktop/desktop_window.h"
#include "platform/scripted/scripted_platform.h"

namespace {

// DrawIndexed work aside, every figure here is taken at this size, and both the engine's scene and
// the plain vertices are laid out from it.
constexpr PixelSize screen{540, 1170};
const Vector2 screenSize(screen.width, screen.height);
constexpr int spriteCount = 1500;
constexpr float spriteSide = 48; // pixels

// An application that draws each frame to a window.
struct Stage {
    // The members below are built before this body runs, in the order they are declared: the
    // window, the platform, the application that refers to the platform, then what lives in the
    // application. They are destroyed in reverse, so the window goes last. Moving one up or down
    // changes both orders.
    Stage() {
        platform.Screen().size = screen;
        graphics.Attach(MakeGlesBackend());
    }

    DesktopWindow window{{.size = screen, .offscreen = true}};
    ScriptedPlatform platform;
    Application app{platform};
    Graphics& graphics = app.Local<Graphics>();
    Camera& camera = Node::Create("Camera").Add<Camera>();
};

// Seconds until the picture is finished.
double TimeFrame(const std::function<void()>& draw) {
    const auto start = std::chrono::steady_clock::now();
    draw();
    // GL only queues the drawing. Without waiting here, the clock would stop before the picture
    // was made.
    glFinish();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

std::shared_ptr<Texture> TranslucentPicture(Vector2Int size) {
    Bitmap bitmap(size);
    // Each pixel is four bytes with the alpha last. Alpha is 200 and a colour is at most 198, so
    // no colour exceeds its alpha, as blending with premultiplied colours expects. Byte 3 becomes
    // 200, byte 198 stays 198 and byte 200 becomes 1.
    for (std::size_t i = 0; i < bitmap.bytes.size(); ++i) bitmap.bytes[i] = i % 4 == 3 ? 200 : i % 199;
    return Texture::Picture(std::move(bitmap));
}

struct Quad {
    std::shared_ptr<Texture> texture;
    Rect area; // pixels
};

// Back to front.
std::vector<Quad> ComparisonQuads() {
    std::vector<Quad> quads;
    // Each picture gets a texture of its own, while all the sprites share the one made below, so
    // the quads use three textures in three unbroken runs.
    for (int i = 0; i < 2; ++i) quads.push_back({TranslucentPicture(screenSize), {{}, screenSize}});
    const auto picture = TranslucentPicture({64, 64});
    // The fixed seed puts the sprites in the same places on every run, which keeps the overlap,
    // and so the blending work, comparable.
    std::mt19937 random(1);
    std::uniform_real_distribution<float> fraction;
    for (int i = 0; i < spriteCount; ++i) {
        // The corner stays within 492 by 1122, so a sprite of 48 pixels never hangs over an edge
        // and each is drawn whole.
        const Vector2 corner = Vector2{fraction(random), fraction(random)} * (screenSize - spriteSide);
        quads.push_back({picture, Rect::FromSize(corner, Vector2(spriteSide))});
    }
    return quads;
}

// The least that draws the quads: finished vertices, the plainest shader, and one call for each texture.
class PlainGl {
public:
    // All vertices and textures are prepared here, which leaves Draw only the work of a frame. The
    // quads keep their order because blending depends on it, and only neighbours with the same
    // texture share a call. Nothing of the quads is referred to afterwards.
    explicit PlainGl(const std::vector<Quad>& quads) {
        Compile(GL_VERTEX_SHADER, R"(#version 300 es
            layout(location = 0) in vec4 corner;
            out vec2 uv;
            void main() { gl_Position = vec4(corner.xy, 0.0, 1.0); uv = corner.zw; })");
        Compile(GL_FRAGMENT_SHADER, R"(#version 300 es
            precision highp float;
            uniform sampler2D picture;
            in vec2 uv;
            out vec4 result;
            void main() { result = texture(picture, uv); })");
        glLinkProgram(program);

        const Texture* latest = nullptr;
        for (const Quad& quad : quads) {
            // The exchange stores the new texture and answers the previous one, so latest is
            // already the new one when its pixels are read. The first quad differs from null and
            // starts a call, which calls.back() below relies on.
            if (std::exchange(latest, quad.texture.get()) != quad.texture.get()) StartCall(latest->Pixels());
            const auto vertices = Mesh::Quad(quad.area, latest->Uv());
            // Two triangles that share the diagonal from corner 0 to corner 2, so a quad takes six
            // entries.
            for (int i : {0, 1, 2, 0, 2, 3}) {
                // Turns pixels into clip space, from -1 to 1: an x of 0 becomes -1, 270 becomes 0
                // and 540 becomes 1.
                corners.emplace_back(Vector2(vertices[i].position) / screenSize * 2.0f - 1.0f, vertices[i].uv);
                ++calls.back().count;
            }
        }
    }

    void Draw() const {
        glClear(GL_COLOR_BUFFER_BIT);
        // The engine draws in between with its own settings, so the program, buffers and blending
        // are set again each time.
        glUseProgram(program);
        glBindVertexArray(vertexArray);
        glBindBuffer(GL_ARRAY_BUFFER, buffer);
        // The corners never change, yet they are sent every frame: 1,502 quads of six corners make
        // 9,012 vectors.
        glBufferData(GL_ARRAY_BUFFER, std::ssize(corners) * sizeof(Vector4), corners.data(), GL_STREAM_DRAW);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, 0, nullptr);
        glActiveTexture(GL_TEXTURE0);
        glEnable(GL_BLEND);
        // The colours count as already multiplied by alpha, so they are added whole. An alpha of
        // 200 lets 55/255 of the background through.
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        for (const Call& call : calls) {
            glBindTexture(GL_TEXTURE_2D, call.texture);
            glDrawArrays(GL_TRIANGLES, call.first, call.count);
        }
    }

private:
    struct Call {
        GLint first = 0;
        GLsizei count = 0;
        GlObject texture{glGenTextures, glDeleteTextures};
    };

    void Compile(GLenum type, const char* source) const {
        const GLuint shader = glCreateShader(type);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
    }

    void StartCall(const Bitmap& pixels) {
        // The call begins where the corners end so far, and its count grows as the constructor
        // adds more. The three calls here begin at 0, 6 and 12.
        calls.push_back({static_cast<GLint>(corners.size())});
        glBindTexture(GL_TEXTURE_2D, calls.back().texture);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, pixels.size.x, pixels.size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     pixels.bytes.data());
        // The default filter wants mipmaps, and only level 0 is given, so without this line the
        // texture would be incomplete and could not be sampled.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        for (GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
            glTexParameteri(GL_TEXTURE_2D, axis, GL_CLAMP_TO_EDGE);
    }

    GLuint program = glCreateProgram();
    GlObject vertexArray{glGenVertexArrays, glDeleteVertexArrays};
    GlObject buffer{glGenBuffers, glDeleteBuffers};
    std::vector<Vector4> corners;
    std::vector<Call> calls;
};

// The nodes are made in a shuffled order, so that the engine has to sort them.
void AddSprites(const std::vector<Quad>& quads) {
    std::vector<int> orders(quads.size());
    std::iota(orders.begin(), orders.end(), 0);
    std::ranges::shuffle(orders, std::mt19937(2));
    for (int order : orders) {
        Node& node = Node::Create("Sprite");
        SpriteRenderer& renderer = node.Add<SpriteRenderer>(Sprite::FromTexture(quads[order].texture));
        // The index in the back-to-front list is the sorting order, so the engine has to blend in
        // the same order as plain GL.
        renderer.sortingOrder = order;
        // Positions count from the middle of the screen here, not from its corner: the pixel (270,
        // 585) lands on (0, 0).
        node.SetPosition({quads[order].area.Center() - screenSize / 2.0f, 1});
        // Dividing by the sprite's own size makes it as large as its area, whatever size the
        // sprite has in the world.
        node.SetLocalScale({quads[order].area.Size() / renderer.sprite.WorldSize(), 1});
    }
}

// Two full-screen pictures and 1,500 sprites. The engine and plain GL take turns, so both meet the same machine.
void SpritesAgainstPlainGl(benchmark::State& state) {
    Stage stage;
    stage.camera.orthographic = true;
    // This is half the visible height, 585 units for 1,170 pixels, so that one unit is one pixel
    // and AddSprites can use pixel sizes.
    stage.camera.orthographicSize = screenSize.y / 2;
    const std::vector<Quad> quads = ComparisonQuads();
    AddSprites(quads);
    // Declared after the stage, so its GL objects are made once the stage stands and deleted
    // before the stage is torn down.
    const PlainGl plain(quads);
    const auto drawEngine = [&] { stage.app.Step(1.0f / 60); };
    const auto drawPlain = [&] { plain.Draw(); };
    // One untimed frame of each keeps the cost of first use out of the figures.
    TimeFrame(drawEngine);
    TimeFrame(drawPlain);

    double engineSeconds = 0;
    double plainSeconds = 0;
    for (auto _ : state) {
        const double seconds = TimeFrame(drawEngine);
        // Only the engine's time counts as the iteration's. The plain drawing in the same
        // iteration is summed separately and reported as a counter.
        state.SetIterationTime(seconds);
        engineSeconds += seconds;
        plainSeconds += TimeFrame(drawPlain);
    }
    state.counters["plain_gl_ms"] = {plainSeconds * 1000, benchmark::Counter::kAvgIterations};
    // A ratio of two sums over the same iterations needs no averaging: 6 ms against 3 ms gives 2
    // for any number of them.
    state.counters["times_plain_gl"] = engineSeconds / plainSeconds;
    state.counters["draw_calls"] = stage.graphics.DrawCalls();
}
BENCHMARK(SpritesAgainstPlainGl)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2);

} // namespace
