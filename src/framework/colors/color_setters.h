// Small components that pass a colour on.
#pragma once

#include "engine/render/mesh_renderer.h"
#include "engine/scene/node.h"
#include "framework/events/typed_events.h"

// Sends one of two colours.
class SetColor : public Component {
public:
    void SetActive(bool set = true) { onSetColor.Invoke(set ? colorActive : colorInactive); }
    void SetInactive() { SetActive(false); }

    ColorEvent onSetColor;
    Color colorActive;
    Color colorInactive;
};

// Gives every vertex of a mesh one colour.
class VertexColorizer : public Component {
public:
    void SetColor(Color color) {
        prevColor = color;
        for (Vertex& vertex : meshFilter->mesh.vertices) vertex.color = color;
    }

    Color PrevColor() const { return prevColor; }

    Ref<MeshRenderer> meshFilter;

private:
    Color prevColor = Color::Clear();
};

// Points at the mesh renderer whose sorting is to be set.
class SpriteLayerMeshRenderer : public Component {
public:
    MeshRenderer* Target() const { return target.Get(); }

    void FindReference() {
        if (!target) target = GetNode().GetOrAdd<MeshRenderer>();
    }

    Ref<MeshRenderer> target;
};
