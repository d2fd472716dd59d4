// Draws each frame: the cameras that have a target texture, then the others by depth. Until a
// back end is attached it draws nothing, and the game runs the same.
//
//     app.Local<Graphics>().Attach(MakeGlesBackend());
//
// The screen that the game sees is the viewport: the whole window, or, when the window's shape is outside the shapes
// that the game allows, the largest part of it with the nearest allowed shape, centred between bars. Cameras, canvases
// and the pointer all work in the viewport's pixels.
#pragma once

#include <limits>
#include <memory>
#include <vector>

#include "engine/core/application.h"
#include "engine/render/draw_list.h"
#include "engine/render/render_backend.h"
#include "platform/device_screen.h"

class Camera;

// The largest centred part of a window whose shape, width over height, lies between the narrowest and the widest.
PixelRect FitShape(PixelSize window, float narrowest, float widest);

class Graphics : public System {
public:
    // A stepped run that only wants a picture now and then need not pay for the screen in every frame.
    enum class ScreenDrawing { EveryFrame, OnCapture };

    // The viewport's size.
    static Vector2Int ScreenSize();
    // The viewport, in the window's pixels from its bottom left corner.
    static PixelRect Viewport();
    // A point of the window in the viewport's pixels, which may lie outside it; and back.
    static Vector2 WindowToScreen(Vector2 window);
    static Vector2 ScreenToWindow(Vector2 screen);

    // Shapes are width over height, the narrowest first; the bars are drawn in the given colour.
    void LimitShape(float narrowest, float widest, Color bars);

    // Attach it before the scene loads: what a camera renders once is otherwise lost.
    void Attach(std::unique_ptr<RenderBackend> device, ScreenDrawing drawing = ScreenDrawing::EveryFrame);
    RenderBackend* Backend() const { return backend.get(); }

    // The screen as it would be drawn now. Throws without a back end.
    Bitmap Capture();

    // What the latest frame or capture drew, for finding out what makes a frame slow. A frame's figures include what
    // cameras rendered on demand since the frame before.
    struct Stats {
        int passes = 0;
        int drawCalls = 0;
        std::size_t triangles = 0;
        double pixelsFilled = 0; // by every triangle drawn, over all passes
        Vector2Int largestTarget;
    };
    const Stats& LastStats() const { return last; }
    int DrawCalls() const { return last.drawCalls; }

    // The enabled ones, by depth.
    std::vector<Ref<Camera>> Cameras() const;

    void Run(FramePhase phase) override;

private:
    friend class Camera;

    void Add(Camera& camera);
    void Remove(Camera& camera);
    void DrawToTexture(const Camera& camera);
    // A frame on the screen need not wait for pages: what they show comes a frame or two later.
    void DrawScreen(const Texture* target, bool waitsForPages = true);
    void Draw(const RenderPass& pass, const Matrix4& worldToClip, std::uint32_t layerMask, const Texture* backdrop);

    float narrowest = 0;
    float widest = std::numeric_limits<float>::infinity();
    Color barColor = Color::Black();
    std::unique_ptr<RenderBackend> backend;
    ScreenDrawing screenDrawing = ScreenDrawing::EveryFrame;
    std::vector<Ref<Camera>> cameras;
    DrawList list;
    Stats current; // since the latest frame or capture
    Stats last;
};
