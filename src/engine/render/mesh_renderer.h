// Draws free-form triangles with a material.
#pragma once

#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

class MeshRenderer : public Renderer {
public:
    void Draw(DrawList& list) override;

    Mesh mesh;
};
