/*
 * Holds 32-bit pixels row by row without gaps, from drawing to file. Cairo draws into them through
 * AsSurface, InkBounds and Crop cut out the visible part, Stamp copies pictures onto a page, and
 * WriteWebp converts a copy to straight alpha and encodes it.
 */
#include "image.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

#include <fmt/format.h>
#include <webp/encode.h>

namespace {

std::uint32_t WithStraightAlpha(std::uint32_t pixel) {
    const std::uint32_t alpha = pixel >> 24;
    if (alpha == 0 || alpha == 255) return pixel;
    std::uint32_t result = alpha << 24;
    // Divides by alpha, rounded to nearest: 64 at alpha 128 gives (16320 + 64) / 128 = 128. The
    // cap keeps a channel above its alpha from spilling into the next one.
    for (int shift : {0, 8, 16}) result |= std::min(((pixel >> shift & 255) * 255 + alpha / 2) / alpha, 255u) << shift;
    return result;
}

} // namespace

Image::Image(int width, int height) : width(width), height(height) {
    constexpr int largestSide = 4096;
    if (std::max(width, height) > largestSide) {
        throw std::runtime_error(fmt::format("{}x{} pixels is over {} a side; lower data-scale, or give a data-box",
                                             width, height, largestSide));
    }
    pixels.resize(static_cast<std::size_t>(width) * height);
}

PixelBlock Image::InkBounds() const {
    // Right and bottom are exclusive, so a lone pixel at x = 3 gives left 3, right 4 and width 1.
    // Right stays 0 only if no pixel was found.
    int left = width, top = height, right = 0, bottom = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (At(x, y) == 0) continue;
            left = std::min(left, x);
            top = std::min(top, y);
            right = std::max(right, x + 1);
            bottom = y + 1;
        }
    }
    return right == 0 ? PixelBlock{} : PixelBlock{left, top, right - left, bottom - top};
}

Image Image::Crop(const PixelBlock& block) const {
    Image part(block.width, block.height);
    // Visits just the overlap. With block.x = -2, column 0 lands in column 2 and the first two
    // stay transparent.
    for (int y = std::max(block.y, 0); y < std::min(block.y + block.height, height); ++y) {
        for (int x = std::max(block.x, 0); x < std::min(block.x + block.width, width); ++x) {
            part.At(x - block.x, y - block.y) = At(x, y);
        }
    }
    return part;
}

// The cell must lie inside this image, as At does not check. With inset 4 and a source 10 wide,
// columns 4 to 13 hold the picture, those before repeat its column 0 and those after its column 9.
void Image::Stamp(const Image& source, const PixelBlock& cell, int inset) {
    for (int y = 0; y < cell.height; ++y) {
        for (int x = 0; x < cell.width; ++x) {
            At(cell.x + x, cell.y + y) =
                source.At(std::clamp(x - inset, 0, source.width - 1), std::clamp(y - inset, 0, source.height - 1));
        }
    }
}

// The surface borrows the pixels, so the image must outlive it.
Image::Surface Image::AsSurface() {
    auto* bytes = reinterpret_cast<unsigned char*>(pixels.data());
    return {cairo_image_surface_create_for_data(bytes, CAIRO_FORMAT_ARGB32, width, height, width * 4),
            cairo_surface_destroy};
}

void Image::WriteWebp(const std::filesystem::path& file, Compression compression) const {
    WebPConfig config;
    WebPConfigInit(&config);
    config.lossless = compression == Compression::Lossless;
    config.quality = config.lossless ? 30 : 94; // for lossless, the effort
    config.method = 2;
    config.use_sharp_yuv = true;

    std::vector<std::uint32_t> straight(pixels.size());
    std::ranges::transform(pixels, straight.begin(), WithStraightAlpha);
    std::ofstream out(file, std::ios::binary);
    WebPPicture picture;
    WebPPictureInit(&picture);
    picture.use_argb = true;
    picture.argb = straight.data();
    picture.width = picture.argb_stride = width;
    picture.height = height;
    picture.custom_ptr = &out;
    // A plain function pointer that cannot capture, so the stream travels in custom_ptr. Returning
    // 0 stops the encoder.
    picture.writer = [](const std::uint8_t* bytes, std::size_t size, const WebPPicture* source) -> int {
        auto& stream = *static_cast<std::ofstream*>(source->custom_ptr);
        return stream.write(reinterpret_cast<const char*>(bytes), static_cast<std::streamsize>(size)).good();
    };
    const bool encoded = WebPEncode(&config, &picture);
    // Comes before the throw, so that a failure leaks nothing. It leaves argb alone, which belongs
    // to the vector.
    WebPPictureFree(&picture);
    // Flushing here brings out write errors that buffering would hide.
    if (!encoded || !out.flush()) throw std::runtime_error("cannot write " + file.string());
}
