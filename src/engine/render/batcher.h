// Gathers projected triangles into draw calls. A mesh may join an earlier batch when nothing drawn since overlaps it,
// so rows of bars, icons and labels take a few calls however they are interleaved.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/vector.h"
#include "engine/render/paint.h"

struct BatchVertex {
    Vector3 position; // x, y and w in clip space: depth is never used
    Vector2 uv;
    std::array<std::uint8_t, 4> color; // premultiplied
    std::uint8_t edge = 0;             // of a distance field
    std::uint8_t softness = 0;
    std::uint8_t textureSlot = 0;
};

// A shape mask as the shader needs it: the grid lines of its slices, in its own plane and in its texture.
struct BatchMask {
    const Texture* texture = nullptr;
    glm::mat3 clipToPlane;
    std::array<Vector2, 4> positions;
    std::array<Vector2, 4> uvs;
    bool inverted = false;
};

struct DrawRegion {
    Rect clip;     // whole pixels
    int mask = -1; // an index into Batcher::Masks

    bool operator==(const DrawRegion&) const = default;
};

// What all the triangles of a draw call have in common.
struct BatchState {
    DrawRegion region;
    ColorEffects effects;
    bool distanceField = false;
    bool opaque = false; // drawn without blending

    bool operator==(const BatchState&) const = default;
};

// A texture, and how far it is shrunk: the texels that fall on one pixel, where it is drawn largest and smallest.
struct TextureUse {
    const Texture* texture = nullptr;
    float fewestTexels = 1;
    float mostTexels = 1;

    void Include(float fewest, float most) {
        fewestTexels = std::min(fewestTexels, fewest);
        mostTexels = std::max(mostTexels, most);
    }
};

struct Batch {
    static constexpr int maxTextures = 2;

    BatchState state;
    std::array<TextureUse, maxTextures> textures;
    int textureCount = 0;
    float area = 0; // pixels covered, roughly
    std::vector<std::uint32_t> indices;
};

class Batcher {
public:
    void Begin(Vector2Int targetSize);
    int AddMask(const BatchMask& mask);
    // `bounds` is in pixels, and lies within the target.
    void Add(const BatchState& state, const TextureUse& use, const Rect& bounds, std::span<const BatchVertex> corners,
             std::span<const std::uint32_t> indices);

    // In drawing order.
    std::span<const Batch> All() const { return {batches.data(), batchCount}; }
    const std::vector<BatchVertex>& Vertices() const { return vertices; }
    const std::vector<BatchMask>& Masks() const { return masks; }

private:
    static constexpr int gridSize = 64;

    std::size_t ChooseBatch(std::size_t first, const BatchState& state, const Texture* texture, float area);
    std::span<std::uint32_t> Cells(int row, int firstColumn, int lastColumn);

    std::vector<Batch> batches; // those past the count are kept for their memory
    std::size_t batchCount = 0;
    std::vector<BatchVertex> vertices;
    std::vector<BatchMask> masks;
    std::vector<std::uint32_t> lastBatchInCell; // a coarse grid over the target
    Vector2 cellsPerPixel;
    float sharedAreaLimit = 0;
};
