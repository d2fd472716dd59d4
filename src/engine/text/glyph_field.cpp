#include "engine/text/glyph_field.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float reach = GlyphField::spread * GlyphField::pixelsPerEm;

// In pixels, y down, with pixel centres at whole numbers.
struct Edge {
    Vector2 from;
    Vector2 to;
};

Rect PaddedBounds(const std::vector<Contour>& contours) {
    Rect ink{contours.front().front(), contours.front().front()};
    for (const Contour& contour : contours) {
        for (const Vector2& point : contour) ink = {glm::min(ink.min, point), glm::max(ink.max, point)};
    }
    constexpr float scale = GlyphField::pixelsPerEm;
    return {glm::floor(ink.min * scale - reach) / scale, glm::ceil(ink.max * scale + reach) / scale};
}

std::vector<Edge> EdgesOf(const std::vector<Contour>& contours, const Rect& bounds) {
    const auto toPixels = [&](Vector2 point) {
        return Vector2(point.x - bounds.min.x, bounds.max.y - point.y) * GlyphField::pixelsPerEm - 0.5f;
    };
    std::vector<Edge> edges;
    for (const Contour& contour : contours) {
        Vector2 previous = contour.back();
        for (const Vector2& point : contour) {
            if (point != previous) edges.push_back({toPixels(previous), toPixels(point)});
            previous = point;
        }
    }
    return edges;
}

// Visits only the pixels within reach of the edge, which is what makes a glyph cheap. The inner loop is in plain
// floats so that it is quick in a build without optimisation too.
void KeepNearest(const Edge& edge, Vector2Int size, float* squaredDistances) {
    const Vector2Int first = glm::max(Vector2Int(glm::min(edge.from, edge.to) - reach), 0);
    const Vector2Int last = glm::min(Vector2Int(glm::max(edge.from, edge.to) + reach), size - 1);
    const Vector2 along = edge.to - edge.from;
    const Vector2 projection = along / glm::dot(along, along);
    for (int y = first.y; y <= last.y; ++y) {
        float* row = squaredDistances + static_cast<ptrdiff_t>(y) * size.x;
        const float dy = static_cast<float>(y) - edge.from.y;
        for (int x = first.x; x <= last.x; ++x) {
            const float dx = static_cast<float>(x) - edge.from.x;
            float t = dx * projection.x + dy * projection.y;
            t = t < 0 ? 0 : t > 1 ? 1 : t;
            const float awayX = dx - along.x * t;
            const float awayY = dy - along.y * t;
            const float squared = awayX * awayX + awayY * awayY;
            row[x] = squared < row[x] ? squared : row[x];
        }
    }
}

// Notes, at the first pixel right of the edge in each row that it crosses, how the winding number changes there.
void MarkCrossings(const Edge& edge, int width, std::vector<int>& windingSteps) {
    const Vector2 along = edge.to - edge.from;
    const int end = Math::CeilToInt(std::max(edge.from.y, edge.to.y));
    for (int y = Math::CeilToInt(std::min(edge.from.y, edge.to.y)); y < end; ++y) {
        const float x = edge.from.x + along.x * (static_cast<float>(y) - edge.from.y) / along.y;
        windingSteps[y * width + Math::CeilToInt(x)] += along.y > 0 ? 1 : -1;
    }
}

} // namespace

GlyphField GlyphField::Of(const std::vector<Contour>& contours) {
    if (contours.empty()) return {};

    GlyphField field;
    field.bounds = PaddedBounds(contours);
    field.size = glm::round(field.bounds.Size() * pixelsPerEm);
    field.pixels.resize(static_cast<size_t>(field.size.x) * field.size.y);

    std::vector<float> squaredDistances(field.pixels.size(), reach * reach);
    std::vector<int> windingSteps(field.pixels.size());
    for (const Edge& edge : EdgesOf(contours, field.bounds)) {
        KeepNearest(edge, field.size, squaredDistances.data());
        MarkCrossings(edge, field.size.x, windingSteps);
    }

    // The contours are closed, so the winding number is back at zero when each row ends.
    int winding = 0;
    for (size_t i = 0; i < field.pixels.size(); ++i) {
        winding += windingSteps[i];
        const float distance = std::sqrt(squaredDistances[i]) / pixelsPerEm;
        field.pixels[i] = static_cast<std::uint8_t>(std::lround(ValueAt(winding == 0 ? distance : -distance) * 255));
    }
    return field;
}
