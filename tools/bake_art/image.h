// Premultiplied pixels, laid out as cairo draws them.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include <cairo.h>

struct PixelBlock {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// Alpha is kept exactly either way.
enum class Compression { Lossless, Lossy };

class Image {
public:
    using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

    // Starts transparent. Throws for a size that some graphics devices cannot hold.
    Image(int width, int height);

    int Width() const { return width; }
    int Height() const { return height; }

    // The smallest block that holds every visible pixel; without a width when there is none.
    PixelBlock InkBounds() const;
    // The block may reach outside the image, where it is transparent.
    Image Crop(const PixelBlock& block) const;
    // Fills `cell` with `source`, `inset` pixels in from the corner, and repeats the edge pixels all round it.
    void Stamp(const Image& source, const PixelBlock& cell, int inset);

    // Draws into these pixels.
    Surface AsSurface();
    void WriteWebp(const std::filesystem::path& file, Compression compression) const;

private:
    std::uint32_t& At(int x, int y) { return pixels[y * width + x]; }
    std::uint32_t At(int x, int y) const { return pixels[y * width + x]; }

    int width;
    int height;
    std::vector<std::uint32_t> pixels;
};
