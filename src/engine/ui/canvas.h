// The top of a tree of graphics, which it draws together at its own sorting layer and order.
//
// A screen canvas covers the screen, at the size at which the reference size just fits: 1080 wide on tall screens, 1920
// high on wide ones. All are seen by one camera, over the world, and are centred on its origin with 100 canvas units to
// a world unit. A world canvas is a rectangle in the scene like any other. A canvas below another is in that one's
// space, and is drawn in its place in the tree unless it overrides the sorting. Disabling a canvas hides what is on it
// without deactivating anything.
#pragma once

#include <optional>
#include <vector>

#include "engine/math/vector.h"
#include "engine/render/renderer.h"

class Camera;
class Graphic;
class Mask;

// What the canvases and groups above a graphic say about it.
struct CanvasState {
    float alpha = 1;
    bool takesPointer = true;
};

class CanvasVisitor {
public:
    // False skips what is below the mask, and `LeaveMask` with it.
    virtual bool EnterMask(const Mask& mask) = 0;
    virtual void LeaveMask() {}
    virtual void Visit(Graphic& graphic, const CanvasState& state) = 0;

protected:
    ~CanvasVisitor() = default;
};

class Canvas final : public Renderer {
public:
    enum class Space { Screen, World };

    static constexpr Vector2 referenceSize{1080, 1920};
    static constexpr float unitsPerWorldUnit = 100;

    // The camera of the screen canvases. It is made when first needed, and outlasts scenes.
    static Camera& ScreenCamera();

    // The enabled canvases that draw for themselves, back to front.
    static std::vector<Canvas*> InDrawingOrder();

    explicit Canvas(Space space = Space::Screen) : takesPointer(space == Space::Screen), space(space) {}

    // For a canvas below another: draw it at this order instead. Masks and groups above it still apply.
    void OverrideSorting(int order);

    const Canvas& Root() const;
    // This canvas or the one above that draws it: whose sorting layer and order count.
    const Canvas& SortingCanvas() const;
    bool IsOnScreen() const { return Root().space == Space::Screen; }
    // The camera through which it is seen and touched. A world canvas may have none.
    const Camera* GetCamera() const;

    // Where a screen point falls in the plane of a node on this canvas.
    std::optional<Vector2> ScreenToLocal(const Node& node, Vector2 screenPoint) const;

    // Visits the visible graphics that this canvas draws, back to front.
    void Walk(CanvasVisitor& visitor) const;
    void Draw(DrawList& list) override;

    bool overrideSorting = false;
    // When clear, the pointer goes through this canvas and those below it. A world canvas starts so.
    bool takesPointer;
    // For a world canvas; without one, the main camera.
    Ref<Camera> worldCamera;

private:
    void OnCreated() override;
    void OnEnabled() override { Settle(); }
    void OnParentChanged() override { Settle(); }
    void OnUpdate() override;

    const Canvas* Parent() const;
    void Settle();

    Space space;
    Vector2Int screenSize; // when it last settled
};

// Where a ray meets the plane of a node, in the node's own space. None when the plane is edge on or scaled to nothing.
std::optional<Vector2> IntersectPlane(const Node& node, const Ray& ray);
