// Draws each frame: the cameras that have a target texture, then the others by depth. Until a
// back end is attached it draws nothing, and the game runs the same.
//
//     app.Local<Graphics>().Attach(MakeGlesBackend());
#pragma once

#include <memory>
#include <vector>

#include "engine/core/application.h"
#include "engine/render/draw_list.h"
#include "engine/render/render_backend.h"

class Camera;

class Graphics : public System {
public:
    // A stepped run that only wants a picture now and then need not pay for the screen in every frame.
    enum class ScreenDrawing { EveryFrame, OnCapture };

    static Vector2Int ScreenSize();

    // Attach it before the scene loads: what a camera renders once is otherwise lost.
    void Attach(std::unique_ptr<RenderBackend> device, ScreenDrawing drawing = ScreenDrawing::EveryFrame);
    RenderBackend* Backend() const { return backend.get(); }

    // The screen as it would be drawn now. Throws without a back end.
    Bitmap Capture();

    // In the latest frame or capture.
    int DrawCalls() const { return drawCalls; }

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

    std::unique_ptr<RenderBackend> backend;
    ScreenDrawing screenDrawing = ScreenDrawing::EveryFrame;
    std::vector<Ref<Camera>> cameras;
    DrawList list;
    int drawCalls = 0;
};
