// What the engine asks of a graphics device.
#pragma once

#include <optional>

#include "engine/render/bitmap.h"

class Batcher;
class Texture;

struct RenderPass {
    const Texture* target = nullptr; // null is the screen
    Vector2Int size;
    std::optional<Color> clearColor; // of the pass's part of the target only
    Vector2Int origin;               // where in the target the pass draws, from its bottom left corner
    // Otherwise what shows a page still being read is left out, to be drawn once it is in. A picture that is kept, or
    // that a player sees once, waits.
    bool waitsForPages = true;
};

class RenderBackend {
public:
    virtual ~RenderBackend() = default;

    // One draw call for each batch.
    virtual void Draw(const RenderPass& pass, const Batcher& batches) = 0;
    virtual Bitmap Read(const Texture& renderTarget) = 0;

    // Lets go of the textures that have died or have long gone unused.
    virtual void EndFrame() = 0;
    // Lets go of every texture that can be loaded again.
    virtual void ReleaseTextures() = 0;
    virtual std::size_t TextureBytes() const = 0;
    // Those asked for and not yet on the device, but for one read already for a use that is no longer drawn.
    virtual std::size_t PagesBeingRead() const { return 0; }
};
