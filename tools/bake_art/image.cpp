#include "image.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

Image::Image(int width, int height) : width(width), height(height) {
    constexpr int largestSide = 4096;
    if (std::max(width, height) > largestSide) {
        throw std::runtime_error(fmt::format("{}x{} pixels is over {} a side; lower data-scale, or give a data-box",
                                             width, height, largestSide));
    }
    pixels.resize(static_cast<std::size_t>(width) * height);
}

PixelBlock Image::InkBounds() const {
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
    for (int y = std::max(block.y, 0); y < std::min(block.y + block.height, height); ++y) {
        for (int x = std::max(block.x, 0); x < std::min(block.x + block.width, width); ++x) {
            part.At(x - block.x, y - block.y) = At(x, y);
        }
    }
    return part;
}

void Image::Stamp(const Image& source, const PixelBlock& cell, int inset) {
    for (int y = 0; y < cell.height; ++y) {
        for (int x = 0; x < cell.width; ++x) {
            At(cell.x + x, cell.y + y) =
                source.At(std::clamp(x - inset, 0, source.width - 1), std::clamp(y - inset, 0, source.height - 1));
        }
    }
}

Image::Surface Image::AsSurface() {
    auto* bytes = reinterpret_cast<unsigned char*>(pixels.data());
    return {cairo_image_surface_create_for_data(bytes, CAIRO_FORMAT_ARGB32, width, height, width * 4),
            cairo_surface_destroy};
}

void Image::WritePng(const std::filesystem::path& file) {
    const cairo_status_t status = cairo_surface_write_to_png(AsSurface().get(), file.c_str());
    if (status != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error(fmt::format("cannot write {}: {}", file.string(), cairo_status_to_string(status)));
    }
}
