// A picture in main memory, and its way to and from image files.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector.h"

// The value is the number of bytes in a pixel.
enum class PixelFormat {
    Alpha = 1, // coverage or a signed distance; drawn as white
    Rgba = 4,  // premultiplied
};

// From a channel between 0 and 1.
inline std::uint8_t ToByte(float channel) {
    return static_cast<std::uint8_t>(channel > 0 ? std::min(channel, 1.0f) * 255 + 0.5f : 0);
}

// Pixel (0, 0) is the top left one.
struct Bitmap {
    Vector2Int size;
    PixelFormat format = PixelFormat::Rgba;
    std::vector<std::uint8_t> bytes;

    Bitmap() = default;
    // Starts transparent.
    explicit Bitmap(Vector2Int size, PixelFormat format = PixelFormat::Rgba);

    // Reads PNG, JPEG and the other common formats. Gives nothing for bytes that are no picture.
    static std::optional<Bitmap> Decode(std::string_view encoded);

    // These two throw when they fail.
    static Bitmap Read(const std::filesystem::path& file);
    void WritePng(const std::filesystem::path& file) const;

    std::uint8_t* Pixel(int x, int y) { return &bytes[Offset(x, y)]; }
    const std::uint8_t* Pixel(int x, int y) const { return &bytes[Offset(x, y)]; }

    // Each pixel is the mean of four. An odd last row or column is dropped.
    Bitmap Halved() const;

    // With straight alpha.
    Color ColorAt(int x, int y) const;

private:
    std::size_t Offset(int x, int y) const {
        return (static_cast<std::size_t>(y) * size.x + x) * static_cast<std::size_t>(format);
    }
};
