// Draws a sprite in the world, with its pivot on the node.
#pragma once

#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

class SpriteRenderer : public Renderer {
public:
    enum class DrawMode { Simple, Sliced, Tiled };

    explicit SpriteRenderer(Sprite sprite = {}) : sprite(std::move(sprite)) {}

    // In the node's own units.
    Rect LocalBounds() const;

    void Draw(DrawList& list) override;

    Sprite sprite; // an empty one draws nothing
    Color color = Color::White();
    BlendMode blend = BlendMode::Normal;
    DrawMode drawMode = DrawMode::Simple;
    Vector2 size{1}; // world units; for the sliced and tiled modes

private:
    Mesh mesh;
};
