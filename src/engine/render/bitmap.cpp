/*
 * Decodes image files into premultiplied pixels and writes them back with straight alpha. Decode
 * and Read share Load, which reports failure as an empty optional; Read turns that into an
 * exception. Rows are stored without padding, and ColorAt undoes the premultiplying when a colour
 * is needed.
 */
#include "engine/render/bitmap.h"

#include <memory>
#include <mutex>
#include <stdexcept>

#include <SDL_image.h>
#include <fmt/format.h>

namespace {

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// Takes over the stream: SDL_TRUE makes the reader close it, also on failure. A null source gives
// nothing.
std::optional<Bitmap> Load(SDL_RWops* source) {
    // The readers set themselves up on first use, which is not safe on two threads at once.
    static std::once_flag setUp;
    std::call_once(setUp, [] { IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG | IMG_INIT_WEBP); });
    Surface surface(source ? IMG_Load_RW(source, SDL_TRUE) : nullptr);
    // The new surface is made before reset frees the old one. If that fails, the check below sees
    // null.
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!surface) return std::nullopt;

    Bitmap bitmap({surface->w, surface->h});
    // SDL offers this for one format only. Only the place of alpha matters, and that is the same in ours.
    SDL_PremultiplyAlpha(surface->w, surface->h, SDL_PIXELFORMAT_ARGB8888, surface->pixels, surface->pitch,
                         SDL_PIXELFORMAT_ARGB8888, bitmap.bytes.data(), surface->w * 4);
    return bitmap;
}

} // namespace

// Offset reads size and format, so both must be declared before bytes. The row after the last
// starts at the total length: 3 by 2 Rgba pixels give 24 zeroed bytes.
Bitmap::Bitmap(Vector2Int size, PixelFormat format) : size(size), format(format), bytes(Offset(0, size.y)) {}

std::optional<Bitmap> Bitmap::Decode(std::string_view encoded) {
    return Load(SDL_RWFromConstMem(encoded.data(), static_cast<int>(encoded.size())));
}

Bitmap Bitmap::Read(const std::filesystem::path& file) {
    std::optional<Bitmap> bitmap = Load(SDL_RWFromFile(file.c_str(), "rb"));
    if (!bitmap) throw std::runtime_error(fmt::format("Cannot read the picture {}: {}", file.string(), IMG_GetError()));
    return std::move(*bitmap);
}

void Bitmap::WritePng(const std::filesystem::path& file) const {
    const Surface surface(SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_RGBA32));
    if (surface) {
        // Runs on from row to row, which relies on a pitch of exactly four bytes per pixel.
        auto* out = static_cast<std::uint8_t*>(surface->pixels);
        for (int y = 0; y < size.y; ++y) {
            for (int x = 0; x < size.x; ++x) {
                const Color color = ColorAt(x, y);
                for (float channel : {color.r, color.g, color.b, color.a}) *out++ = ToByte(channel);
            }
        }
    }
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) {
        throw std::runtime_error(fmt::format("Cannot write the picture {}: {}", file.string(), IMG_GetError()));
    }
}

// Averaging premultiplied values keeps the colour of transparent pixels from bleeding in. Adding 2
// rounds to nearest: 0, 0, 1, 1 gives 1. A side of one pixel halves to zero, and the result is
// empty.
Bitmap Bitmap::Halved() const {
    Bitmap half(size / 2, format);
    const auto channels = static_cast<std::ptrdiff_t>(format);
    std::uint8_t* out = half.bytes.data();
    for (int y = 0; y < half.size.y; ++y) {
        const std::uint8_t* upper = Pixel(0, 2 * y);
        const std::uint8_t* lower = Pixel(0, 2 * y + 1);
        for (int x = 0; x < half.size.x; ++x, upper += 2 * channels, lower += 2 * channels) {
            for (std::ptrdiff_t i = 0; i < channels; ++i) {
                *out++ = (upper[i] + upper[i + channels] + lower[i] + lower[i + channels] + 2) / 4;
            }
        }
    }
    return half;
}

Color Bitmap::ColorAt(int x, int y) const {
    const std::uint8_t* pixel = Pixel(x, y);
    if (format == PixelFormat::Alpha) return Color::White().WithAlpha(pixel[0] / 255.0f);
    // Avoids dividing by zero. Otherwise bytes 64, 0, 0, 128 give a red of 0.5.
    if (pixel[3] == 0) return Color::Clear();
    const float alpha = pixel[3];
    return {pixel[0] / alpha, pixel[1] / alpha, pixel[2] / alpha, alpha / 255};
}
