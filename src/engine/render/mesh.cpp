/*
 * Appends shapes to a mesh as corners plus the indices that join them into triangles.
 */
#include "engine/render/mesh.h"

std::array<Vertex, 4> Mesh::Quad(const Rect& area, const Rect& uv, Color color) {
    return {{{{area.min, 0}, uv.min, color},
             {{area.max.x, area.min.y, 0}, {uv.max.x, uv.min.y}, color},
             {{area.max, 0}, uv.max, color},
             {{area.min.x, area.max.y, 0}, {uv.min.x, uv.max.y}, color}}};
}

void Mesh::AddQuad(const std::array<Vertex, 4>& corners) {
    // Taken before the corners go in, so that it is the index of the first new one. With 4
    // vertices present, the quad becomes 4, 5, 6 and 4, 6, 7.
    const auto first = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), corners.begin(), corners.end());
    indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

void Mesh::AddTriangle(const std::array<Vertex, 3>& corners) {
    const auto first = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), corners.begin(), corners.end());
    indices.insert(indices.end(), {first, first + 1, first + 2});
}

void Mesh::Clear() {
    vertices.clear();
    indices.clear();
}
