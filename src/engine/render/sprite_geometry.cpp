/*
 * Works out the quads and triangles that lay a sprite over a rectangle. Shapes are reckoned as
 * fractions, which are applied alike to the positions and to the uv, so that a cut in one is the
 * same cut in the other. Slices places the grid lines, AddSlices makes a quad of each cell, and
 * AddCropped trims it. A linear fill is a sliced sprite with a smaller crop.
 */
#include "engine/render/sprite_geometry.h"

namespace SpriteGeometry {
namespace {

Vector2 PointIn(const Rect& rect, Vector2 fraction) {
    // Also right for a uv rectangle whose max.y is below its min.y: the size is then negative and
    // the fraction runs downwards.
    return rect.min + rect.Size() * fraction;
}

Rect PartOf(const Rect& rect, const Rect& fractions) {
    return {PointIn(rect, fractions.min), PointIn(rect, fractions.max)};
}

void AddCropped(Mesh& mesh, const Rect& area, const Rect& uv, const Rect& crop) {
    const Rect kept = area.Intersection(crop);
    if (kept.IsEmpty()) return;
    // With an area from 0 to 10 and a crop that ends at 4, the quad keeps the fractions 0 to 0.4,
    // and so the first 0.4 of the uv.
    mesh.AddQuad(kept, PartOf(uv, {(kept.min - area.min) / area.Size(), (kept.max - area.min) / area.Size()}));
}

void AddSlices(Mesh& mesh, const Sprite& sprite, const Slices& slices, const Rect& crop, bool fillCenter) {
    const auto cell = [](const std::array<Vector2, 4>& lines, int column, int row) {
        return Rect{{lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y}};
    };
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            if (row == 1 && column == 1 && !fillCenter) continue;
            const Rect uv = PartOf(sprite.Uv(), cell(slices.fractions, column, row));
            AddCropped(mesh, cell(slices.positions, column, row), uv, crop);
        }
    }
}

Rect FilledFractions(FillOrigin origin, float amount) {
    switch (origin) {
        case FillOrigin::Left:
            return {{0, 0}, {amount, 1}};
        case FillOrigin::Right:
            return {{1 - amount, 0}, {1, 1}};
        case FillOrigin::Bottom:
            return {{0, 0}, {1, amount}};
        case FillOrigin::Top:
            return {{0, 1 - amount}, {1, 1}};
    }
    return {};
}

// Anticlockwise from the right.
float Degrees(FillOrigin origin) {
    // In the order of FillOrigin, whose value is the index; the two must change together.
    constexpr std::array<float, 4> degrees{180, 0, 270, 90};
    return degrees[static_cast<std::size_t>(origin)];
}

} // namespace

void AddSimple(Mesh& mesh, const Sprite& sprite, const Rect& area) {
    mesh.AddQuad(area, sprite.Uv());
}

void AddSliced(Mesh& mesh, const Sprite& sprite, const Rect& area, float scale, bool fillCenter) {
    AddSlices(mesh, sprite, Slices(sprite, area, scale), area, fillCenter);
}

void AddTiled(Mesh& mesh, const Sprite& sprite, const Rect& area, float scale, Vector2 offset) {
    const Vector2 tile = sprite.Size() * scale;
    // An empty sprite has no size to divide by, and is laid once over the whole area.
    if (tile.x <= 0 || tile.y <= 0) return AddSimple(mesh, sprite, area);

    // The first tile starts less than one tile before the area, however large the offset. An
    // offset of 0.25 starts it 0.75 of a tile early, so the next one begins 0.25 of a tile in.
    const Vector2 start = area.min - glm::fract(-offset) * tile;
    const Vector2 count = (area.max - start) / tile;
    // The count may be a fraction: 2.5 gives three rows, the last cropped to half.
    for (int row = 0; row < count.y; ++row) {
        for (int column = 0; column < count.x; ++column) {
            const Vector2 index(static_cast<float>(column), static_cast<float>(row));
            AddCropped(mesh, {start + index * tile, start + (index + 1.0f) * tile}, sprite.Uv(), area);
        }
    }
}

void AddLinearFill(Mesh& mesh, const Sprite& sprite, const Rect& area, float amount, FillOrigin origin, float scale) {
    const Rect filled = PartOf(area, FilledFractions(origin, Math::Clamp01(amount)));
    // The slices are laid out for the whole area and only the crop grows, so borders stay in place
    // as the amount changes.
    AddSlices(mesh, sprite, Slices(sprite, area, scale), filled, true);
}

void AddRadialFill(Mesh& mesh, const Sprite& sprite, const Rect& area, float amount, FillOrigin origin,
                   bool clockwise) {
    const auto vertex = [&](Vector2 fraction) {
        return Vertex{{PointIn(area, fraction), 0}, PointIn(sprite.Uv(), fraction)};
    };
    const auto onEdge = [&](float turned) {
        const float angle = (Degrees(origin) + (clockwise ? -turned : turned)) * Math::degreesToRadians;
        const Vector2 direction(std::cos(angle), std::sin(angle));
        // Dividing by the larger part moves the point from the circle out to the square: at 45
        // degrees (0.71, 0.71) becomes (1, 1), the corner itself.
        return vertex(0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y)));
    };
    constexpr float step = 45; // lands on every corner
    const float sweep = Math::Clamp01(amount) * 360;
    // An amount of 0.3 sweeps 108 degrees, in triangles from 0 to 45, 45 to 90 and 90 to 108. An
    // amount of 0 adds none.
    for (int corner = 0; static_cast<float>(corner) * step < sweep; ++corner) {
        const float turned = static_cast<float>(corner) * step;
        mesh.AddTriangle({vertex(Vector2(0.5f)), onEdge(turned), onEdge(std::min(turned + step, sweep))});
    }
}

Rect FitInside(const Sprite& sprite, const Rect& area, Vector2 alignment) {
    if (!sprite) return area;
    // A sprite of 100 by 50 in an area of 200 by 200 has ratios 2 and 4. The smaller makes it 200
    // by 100, and an alignment of 0.5 leaves 50 below it.
    const Vector2 ratios = area.Size() / sprite.Size();
    const Vector2 size = sprite.Size() * std::min(ratios.x, ratios.y);
    return Rect::FromSize(area.min + (area.Size() - size) * alignment, size);
}

Slices::Slices(const Sprite& sprite, const Rect& area, float scale)
    : positions{area.min, area.min, area.max, area.max}, fractions{{{0, 0}, {0, 0}, {1, 1}, {1, 1}}} {
    // The outer cells then have no width or height, and the centre cell is the whole sprite.
    if (scale <= 0 || !sprite.HasBorder()) return;
    const Vector2 low(sprite.Border().left, sprite.Border().bottom);
    const Vector2 high(sprite.Border().right, sprite.Border().top);
    fractions[1] = low / sprite.Size();
    fractions[2] = 1.0f - high / sprite.Size();

    // Both axes shrink together, which keeps round corners round.
    for (int axis = 0; axis < 2; ++axis) {
        const float borders = low[axis] + high[axis];
        // Can only lower the scale: borders of 20 and 20 in a width of 30 bring 1 down to 0.75,
        // and the height starts from there.
        if (borders > 0) scale = Math::Clamp(area.Size()[axis] / borders, 0.0f, scale);
    }
    positions[1] += low * scale;
    // Where the borders fill the area, rounding could put this line before the other; the max
    // keeps them in order.
    positions[2] = glm::max(positions[1], area.max - high * scale);
}

Vector2 Slices::ToSprite(Vector2 point) const {
    Vector2 result;
    for (int axis = 0; axis < 2; ++axis) {
        // A point on an inner line counts as the centre. Without borders this keeps the area's own
        // edges out of the outer cells, which have no span to measure along.
        const int cell = point[axis] < positions[1][axis] ? 0 : point[axis] <= positions[2][axis] ? 1 : 2;
        const float t = Math::InverseLerp(positions[cell][axis], positions[cell + 1][axis], point[axis]);
        // With lines at 0, 20, 180 and 200 and fractions 0, 0.2, 0.8 and 1, the point 190 is
        // halfway through the last cell and gives 0.9.
        result[axis] = Math::Lerp(fractions[cell][axis], fractions[cell + 1][axis], t);
    }
    return result;
}

} // namespace SpriteGeometry
