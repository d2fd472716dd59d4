/*
 * Submits a mesh under its node's matrix, with the uvs shifted by the material's texture offset.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/render/draw_list.h"
#include "engine/render/material.h"
#include "engine/scene/node.h"

void MeshRenderer::Draw(DrawList& list) {
    const Vector2 offset = SharedMaterial() ? SharedMaterial()->TextureOffset() : Vector2();
    if (offset == Vector2()) return list.Draw(mesh, GetNode().WorldMatrix(), BasePaint());

    // A copy, since shifting the member itself would add the offset again at each draw.
    Mesh scrolled = mesh;
    for (Vertex& vertex : scrolled.vertices) vertex.uv += offset;
    list.Draw(scrolled, GetNode().WorldMatrix(), BasePaint());
}
