/*
 * Turns the cameras into render passes for the attached back end. In the render phase `Run` calls
 * each camera's handler and draws those with a target texture, then `DrawScreen` draws the others
 * into the viewport by depth. Every pass goes through `Draw`, which rebuilds the one shared draw
 * list from the scene and hands it over before the next pass begins. Figures gather in `current`
 * and move to `last` when a frame or a capture ends.
 */
#include "engine/render/graphics.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/scene_graph.h"
#include "platform/device_screen.h"
#include "platform/platform.h"

// Only one side is ever cut. A 2000 by 1000 window with a widest shape of 1.5 keeps its height and
// becomes 1500 wide, at x = 250; a side never rounds down to less than 1.
PixelRect FitShape(PixelSize window, float narrowest, float widest) {
    const float shape = static_cast<float>(window.width) / static_cast<float>(window.height);
    PixelRect fitted{0, 0, window.width, window.height};
    if (shape > widest) {
        fitted.width = std::max(1, static_cast<int>(std::lround(static_cast<float>(window.height) * widest)));
    } else if (shape < narrowest) {
        fitted.height = std::max(1, static_cast<int>(std::lround(static_cast<float>(window.width) / narrowest)));
    }
    fitted.x = (window.width - fitted.width) / 2;
    fitted.y = (window.height - fitted.height) / 2;
    return fitted;
}

Vector2Int Graphics::ScreenSize() {
    const PixelRect viewport = Viewport();
    return {viewport.width, viewport.height};
}

PixelRect Graphics::Viewport() {
    const Graphics& graphics = App().Local<Graphics>();
    return FitShape(App().GetPlatform().Screen().Size(), graphics.narrowest, graphics.widest);
}

// A shift without scaling, as both count the same pixels: with a bar of 250 on the left, window x
// 100 becomes -150.
Vector2 Graphics::WindowToScreen(Vector2 window) {
    const PixelRect viewport = Viewport();
    return window - Vector2(viewport.x, viewport.y);
}

Vector2 Graphics::ScreenToWindow(Vector2 screen) {
    const PixelRect viewport = Viewport();
    return screen + Vector2(viewport.x, viewport.y);
}

void Graphics::LimitShape(float narrowestShape, float widestShape, Color bars) {
    narrowest = narrowestShape;
    widest = widestShape;
    barColor = bars;
}

void Graphics::Attach(std::unique_ptr<RenderBackend> device, ScreenDrawing drawing) {
    backend = std::move(device);
    screenDrawing = drawing;
}

Bitmap Graphics::Capture() {
    if (!backend) throw std::logic_error("There is no graphics device to take a picture with.");
    const PixelSize window = App().GetPlatform().Screen().Size();
    const auto target = Texture::RenderTarget({window.width, window.height});
    // The unfinished frame's figures are set aside and put back afterwards. If 3 passes were
    // counted and the capture takes 2, `last` shows 2 and `current` is 3 again.
    const Stats frame = std::exchange(current, {});
    DrawScreen(target.get());
    last = std::exchange(current, frame);
    return backend->Read(*target);
}

std::vector<Ref<Camera>> Graphics::Cameras() const {
    // Sorts a copy, so handlers can add or remove cameras while a caller loops over the result.
    // Cameras of equal depth keep the order in which they were added.
    std::vector<Ref<Camera>> sorted = cameras;
    std::ranges::stable_sort(sorted, {}, [](const Ref<Camera>& camera) { return camera->depth; });
    return sorted;
}

void Graphics::Run(FramePhase phase) {
    if (phase != FramePhase::Render) return;
    for (const Ref<Camera>& camera : Cameras()) {
        if (!camera) continue;
        camera->onPreRender.InvokeGuarded();
        // Checked again because the handler may have destroyed its camera.
        if (camera && camera->targetTexture) DrawToTexture(*camera);
    }
    if (!backend) return;
    if (screenDrawing == ScreenDrawing::EveryFrame) DrawScreen(nullptr, false);
    // What is drawn on demand from here on counts towards the next frame.
    last = std::exchange(current, {});
    backend->EndFrame();
}

void Graphics::Add(Camera& camera) {
    cameras.emplace_back(camera);
}

void Graphics::Remove(Camera& camera) {
    std::erase(cameras, &camera);
}

void Graphics::DrawToTexture(const Camera& camera) {
    if (!backend) return;
    // A backdrop that is being drawn afresh cannot also be read.
    const Texture* backdrop = camera.backdrop == camera.targetTexture ? nullptr : camera.backdrop.get();
    Draw({camera.targetTexture.get(), camera.PixelSize(), camera.backgroundColor}, camera.WorldToClip(),
         camera.cullingMask, backdrop);
}

void Graphics::DrawScreen(const Texture* target, bool waitsForPages) {
    const PixelSize window = App().GetPlatform().Screen().Size();
    const PixelRect viewport = Viewport();
    if (viewport != PixelRect{0, 0, window.width, window.height}) {
        // A layer mask of 0 selects no nodes, so this pass only fills the window with the bar
        // colour.
        Draw({target, {window.width, window.height}, barColor}, Matrix4(1), 0, nullptr);
    }
    // Starts with black, so that the first camera clears the viewport even when it has no
    // background of its own. Later cameras clear only if they have one, and otherwise draw over
    // what is there.
    RenderPass pass{target, {viewport.width, viewport.height}, Color::Black(), {viewport.x, viewport.y}, waitsForPages};
    for (const Ref<Camera>& camera : Cameras()) {
        if (camera->targetTexture) continue;
        if (camera->backgroundColor) pass.clearColor = camera->backgroundColor->WithAlpha(1);
        Draw(pass, camera->WorldToClip(), camera->cullingMask, camera->backdrop.get());
        pass.clearColor.reset();
    }
    // The colour is still set only when no camera drew to the screen; the viewport is then cleared
    // to black.
    if (pass.clearColor) Draw(pass, Matrix4(1), 0, nullptr);
}

void Graphics::Draw(const RenderPass& pass, const Matrix4& worldToClip, std::uint32_t layerMask,
                    const Texture* backdrop) {
    list.Begin(worldToClip, pass.size);
    // Goes in before the scene, which is drawn over it.
    if (backdrop) list.Cover(*backdrop);
    DrawScene(App().Graph().Root(), layerMask, list);
    backend->Draw(pass, list.Batches());
    ++current.passes;
    // Counts the batches handed over, including any that the back end skips while their pages are
    // being read.
    current.drawCalls += static_cast<int>(list.Batches().All().size());
    current.pixelsFilled += list.PixelsFilled();
    for (const Batch& batch : list.Batches().All()) current.triangles += batch.indices.size() / 3;
    // Compared by area: 1000 by 500 replaces 800 by 600, being 500000 pixels against 480000.
    if (pass.size.x * pass.size.y > current.largestTarget.x * current.largestTarget.y)
        current.largestTarget = pass.size;
}
