// Components that are drawn, and their order: by sorting layer, then by sorting order, then by place in the hierarchy,
// with parents and earlier siblings behind. Depth plays no part.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/render/layers.h"
#include "engine/render/paint.h"
#include "engine/scene/component.h"

class DrawList;
class Material;

class Sorted : public Component {
public:
    int sortingLayer = SortingLayers::standard;
    int sortingOrder = 0;

    // Takes this node and all below it out of the camera's order. An ancestor, such as a canvas with a figure in a
    // scrolling list, draws it by passing the node to DrawScene.
    bool drawnByAncestor = false;

    Sorted* AsSorted() final { return this; }
    virtual bool IsGroup() const { return false; }

private:
    friend class Renderer;
    friend class SortingGroup;
    Sorted() = default;
};

// Draws everything on and below its node together, at the group's own layer and order. Groups nest.
class SortingGroup final : public Sorted {
public:
    bool IsGroup() const override { return true; }
};

class Renderer : public Sorted {
public:
    // Called for each camera that sees the node's layer, and only while there is a graphics device: it must change
    // nothing that the game can notice.
    virtual void Draw(DrawList& list) = 0;

    // May be none.
    const std::shared_ptr<Material>& SharedMaterial() const { return material; }
    void SetSharedMaterial(std::shared_ptr<Material> value);
    // This renderer's private copy of its material, made at the first call.
    const std::shared_ptr<Material>& OwnMaterial();

    ColorEffects effects;

protected:
    // With the effects and the material applied.
    Paint BasePaint() const;

private:
    std::shared_ptr<Material> material;
    bool ownsMaterial = false;
};

// Submits, in order, the enabled renderers on and below `root` whose nodes are active and on a layer of the mask.
void DrawScene(const Node& root, std::uint32_t layerMask, DrawList& list);
