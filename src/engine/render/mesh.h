// Coloured, textured triangles. Both sides of a triangle are drawn, so mirroring needs no care.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector.h"

struct Vertex {
    Vector3 position;
    Vector2 uv;
    Color color = Color::White();
    // For Paint::distanceField only, both in the texture's values.
    float edge = 0.5f;  // lower it to grow the shape into an outline
    float softness = 0; // blur to each side of the edge
};

struct Mesh {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices; // three to a triangle

    // `uv.min` goes to `area.min` and `uv.max` to `area.max`.
    static std::array<Vertex, 4> Quad(const Rect& area, const Rect& uv, Color color = Color::White());

    // The corners go round the quad: lower left, lower right, upper right, upper left.
    void AddQuad(const std::array<Vertex, 4>& corners);
    void AddQuad(const Rect& area, const Rect& uv, Color color = Color::White()) { AddQuad(Quad(area, uv, color)); }
    void AddTriangle(const std::array<Vertex, 3>& corners);

    bool IsEmpty() const { return indices.empty(); }
    // Keeps the memory, for meshes that are rebuilt often.
    void Clear();
};
