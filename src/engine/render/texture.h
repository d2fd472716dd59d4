// A picture that can be drawn. It needs no graphics device: the back end makes its own copy when the texture is first
// drawn, and drops that copy when the texture dies or goes unused.
#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

#include "engine/render/bitmap.h"

class Texture : public std::enable_shared_from_this<Texture> {
public:
    enum class Kind {
        Baked,        // an atlas page, read from its file when needed
        Picture,      // fixed pixels, smooth when drawn small
        Dynamic,      // pixels that their owner edits
        RenderTarget, // what a camera drew
    };

    static std::shared_ptr<Texture> Baked(std::filesystem::path file, Vector2Int size);
    static std::shared_ptr<Texture> Picture(Bitmap pixels);
    static std::shared_ptr<Texture> Dynamic(Vector2Int size, PixelFormat format);
    static std::shared_ptr<Texture> RenderTarget(Vector2Int size);

    // From the bytes of an image file, such as a download. Null when they are no picture.
    static std::shared_ptr<Texture> Decode(std::string_view encoded);

    Kind GetKind() const { return kind; }
    Vector2Int Size() const { return size; }

    // The texture coordinates of a block of pixels, as Mesh::AddQuad takes them: `min` is the lower left corner.
    Rect Uv(Vector2Int topLeft, Vector2Int blockSize) const;
    Rect Uv() const { return Uv({}, size); }

    // Empty for a baked texture and for a render target.
    const Bitmap& Pixels() const { return pixels; }
    // Call it for each change: the next draw sends the pixels to the device again. Their size must stay the same.
    Bitmap& EditPixels();
    int Revision() const { return revision; }

    const std::filesystem::path& File() const { return file; }

    // Whether coordinates outside 0..1 wrap round. Set it before the first draw.
    bool repeats = false;

private:
    Texture(Kind kind, Vector2Int size) : kind(kind), size(size) {}
    static std::shared_ptr<Texture> Make(Kind kind, Vector2Int size, Bitmap pixels = {});

    Kind kind;
    Vector2Int size;
    Bitmap pixels;
    std::filesystem::path file;
    int revision = 0;
};
