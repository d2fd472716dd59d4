/*
 * Puts meshes into batches without changing what ends up on top. A coarse grid keeps, for each
 * cell, the last batch that touched it. A new mesh may join the highest batch found in its cells
 * or a later one, and then stamps its batch on those cells. Batches index into one shared vertex
 * array. Begin must come first, as it fits the grid to the target.
 */
#include "engine/render/batcher.h"

#include <algorithm>

namespace {

// Software GL reads every texture of a draw call for each pixel, so only batches that cover less than this share of the
// target take a further texture.
constexpr float sharedAreaFraction = 0.1f;

// Gives textureCount when the batch lacks the texture, which Add takes as the next free slot.
int SlotOf(const Batch& batch, const Texture* texture) {
    const auto used = std::span(batch.textures).first(batch.textureCount);
    return static_cast<int>(std::ranges::find(used, texture, &TextureUse::texture) - used.begin());
}

} // namespace

void Batcher::Begin(Vector2Int targetSize) {
    batchCount = 0;
    vertices.clear();
    masks.clear();
    lastBatchInCell.assign(static_cast<std::size_t>(gridSize) * gridSize, 0);
    cellsPerPixel = static_cast<float>(gridSize) / Vector2(targetSize);
    sharedAreaLimit = sharedAreaFraction * static_cast<float>(targetSize.x * targetSize.y);
}

int Batcher::AddMask(const BatchMask& mask) {
    masks.push_back(mask);
    return static_cast<int>(masks.size()) - 1;
}

void Batcher::Add(const BatchState& state, const TextureUse& use, const Rect& bounds,
                  std::span<const BatchVertex> corners, std::span<const std::uint32_t> indices) {
    // On a target 1024 pixels wide a cell spans 16, so x from 100 to 230 covers columns 6 to 14.
    // An edge at 1024 gives 64 and is cut back to 63.
    const Vector2Int low = glm::min(Vector2Int(bounds.min * cellsPerPixel), gridSize - 1);
    const Vector2Int high = glm::min(Vector2Int(bounds.max * cellsPerPixel), gridSize - 1);
    std::uint32_t first = 0;
    for (int row = low.y; row <= high.y; ++row) first = std::max(first, std::ranges::max(Cells(row, low.x, high.x)));

    const float area = bounds.Width() * bounds.Height();
    const std::size_t index = ChooseBatch(first, state, use.texture, area);
    for (int row = low.y; row <= high.y; ++row) std::ranges::fill(Cells(row, low.x, high.x), index);

    Batch& batch = batches[index];
    const int slot = SlotOf(batch, use.texture);
    if (slot == batch.textureCount) batch.textures[batch.textureCount++] = use;
    batch.textures[slot].Include(use.fewestTexels, use.mostTexels);
    batch.area += area;
    const auto base = static_cast<std::uint32_t>(vertices.size());
    for (std::uint32_t corner : indices) batch.indices.push_back(base + corner);
    for (const BatchVertex& corner : corners) {
        vertices.emplace_back(corner).textureSlot = static_cast<std::uint8_t>(slot);
    }
}

// Prefers a batch that already holds the texture to one that would take it as a second. A batch
// with two textures stays under sharedAreaLimit; one with a single texture may grow freely.
std::size_t Batcher::ChooseBatch(std::size_t first, const BatchState& state, const Texture* texture, float area) {
    std::size_t withRoom = batchCount;
    for (std::size_t index = first; index < batchCount; ++index) {
        const Batch& batch = batches[index];
        const bool isSmall = batch.area + area < sharedAreaLimit;
        if (SlotOf(batch, texture) < batch.textureCount) {
            if ((batch.textureCount == 1 || isSmall) && batch.state == state) return index;
        } else if (withRoom == batchCount && batch.textureCount < Batch::maxTextures && isSmall) {
            if (batch.state == state) withRoom = index;
        }
    }
    if (withRoom < batchCount) return withRoom;

    if (batchCount == batches.size()) batches.emplace_back();
    Batch& batch = batches[batchCount];
    // Clearing the indices and moving them into the fresh batch keeps the memory they already had.
    batch.indices.clear();
    batch = {.state = state, .indices = std::move(batch.indices)};
    return batchCount++;
}

std::span<std::uint32_t> Batcher::Cells(int row, int firstColumn, int lastColumn) {
    return std::span(lastBatchInCell).subspan(row * gridSize + firstColumn, lastColumn - firstColumn + 1);
}
