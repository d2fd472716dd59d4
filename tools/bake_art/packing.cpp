/*
 * Arranges images on as few and as small pages as its search finds, counting in cells of 8 pixels.
 * Pack turns images into rectangles, FillPage chooses a layout for one page, and what does not fit
 * goes on to the next round. The id of a rectangle is the index of its image, which survives any
 * reordering.
 */
#include "packing.h"

#include <algorithm>
#include <utility>

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

namespace {

constexpr int cellSize = 8; // pixels: one texel of the smallest mipmap
constexpr int padding = cellSize / 2;
// 256 cells.
constexpr int pageCells = 2048 / cellSize;

// In cells.
struct Layout {
    std::vector<stbrp_rect> placed;
    std::vector<stbrp_rect> left;
    int width = 0;
    int height = 0;

    // Lower is better.
    std::pair<std::size_t, int> Cost() const { return {left.size(), width * height}; }
};

int CellsFor(int pixels) {
    // Rounds up with padding on both sides: 8 pixels need 16, so 2 cells; 9 need 17, so 3.
    return (pixels + 2 * padding + cellSize - 1) / cellSize;
}

// Takes a copy, because stb writes positions into the rectangles. One node for each column of
// width lets it place them without coarser steps.
Layout TryLayout(std::vector<stbrp_rect> rects, int width, int height) {
    stbrp_context context;
    std::vector<stbrp_node> nodes(width);
    stbrp_init_target(&context, width, height, nodes.data(), width);
    stbrp_pack_rects(&context, rects.data(), static_cast<int>(rects.size()));

    Layout layout;
    for (const stbrp_rect& rect : rects) {
        (rect.was_packed ? layout.placed : layout.left).push_back(rect);
        if (!rect.was_packed) continue;
        // The extent in use, which may be smaller than the target.
        layout.width = std::max(layout.width, rect.x + rect.w);
        layout.height = std::max(layout.height, rect.y + rect.h);
    }
    return layout;
}

// A picture larger than the usual page gets one to itself, so that showing a small picture never loads it.
Layout FillPage(const std::vector<stbrp_rect>& rects) {
    // 2,040 pixels still make 256 cells; 2,041 make 257 and count as large.
    const auto large = std::ranges::find_if(rects, [](auto& rect) { return std::max(rect.w, rect.h) > pageCells; });
    if (large != rects.end()) {
        Layout layout = TryLayout({*large}, large->w, large->h);
        layout.left = rects;
        std::erase_if(layout.left, [&](auto& rect) { return rect.id == large->id; });
        return layout;
    }

    const int widest = std::ranges::max(rects, {}, &stbrp_rect::w).w;
    Layout best = TryLayout(rects, pageCells, pageCells);
    // A width below the widest rectangle would leave it out. Each rectangle here fits an empty
    // page, so every round places at least one and the loop in Pack ends.
    for (int width = widest; width < pageCells; width += 4) {
        Layout layout = TryLayout(rects, width, pageCells);
        if (layout.Cost() < best.Cost()) best = std::move(layout);
    }
    return best;
}

} // namespace

PackedAtlas Pack(const std::vector<Image>& images) {
    std::vector<stbrp_rect> rects(images.size());
    for (std::size_t i = 0; i < images.size(); ++i) {
        rects[i].id = static_cast<int>(i);
        rects[i].w = CellsFor(images[i].Width());
        rects[i].h = CellsFor(images[i].Height());
    }

    PackedAtlas atlas{.placements = std::vector<Placement>(images.size())};
    while (!rects.empty()) {
        Layout layout = FillPage(rects);
        Image& page = atlas.pages.emplace_back(layout.width * cellSize, layout.height * cellSize);
        for (const stbrp_rect& rect : layout.placed) {
            const Image& image = images[rect.id];
            const PixelBlock cell{rect.x * cellSize, rect.y * cellSize, rect.w * cellSize, rect.h * cellSize};
            page.Stamp(image, cell, padding);
            // The block leaves out the padding: a cell at x = 24 puts the picture at 28.
            atlas.placements[rect.id] = {atlas.pages.size() - 1,
                                         {cell.x + padding, cell.y + padding, image.Width(), image.Height()}};
        }
        rects = std::move(layout.left);
    }
    return atlas;
}
