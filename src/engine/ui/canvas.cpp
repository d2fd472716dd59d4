/*
 * Canvases are listed in a registry local to the application, from which those that sort for
 * themselves are picked and put in drawing order. Each is then walked from the top of the scene:
 * groups and masks on the way down to it are applied first, then its own tree is visited, with
 * alpha and pointer state gathered along each branch. Painting is one visitor of this walk.
 * Settling fits screen canvases and their shared camera to the screen size.
 */
#include "engine/ui/canvas.h"

#include <span>

#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/mask.h"
#include "engine/ui/pointer_system.h"
#include "engine/ui/rect_transform.h"

namespace {

struct CanvasRegistry {
    std::vector<Ref<Canvas>> canvases;
    Ref<Camera> screenCamera;
};

void BuildScreenCamera(Node& node) {
    node.SetName("UI Camera");
    node.KeepAcrossScenes();
    node.SetLocalPosition({0, 0, -10});
    Camera& camera = node.Add<Camera>();
    camera.orthographic = true;
    camera.depth = 100;
    camera.cullingMask = Layers::Mask(Layers::ui);
    camera.backgroundColor.reset();
}

template <class Part>
Part* IfEnabled(const Ref<Part>& part) {
    return part && part->IsEnabled() ? part.Get() : nullptr;
}

// From the top of the scene down to the node.
std::vector<const Node*> PathTo(const Node& node) {
    std::vector<const Node*> path;
    for (const Node* step = &node; step; step = step->Parent()) path.push_back(step);
    std::ranges::reverse(path);
    return path;
}

bool IsDrawnBefore(const Canvas* a, const Canvas* b) {
    const auto key = [](const Canvas* canvas) {
        return std::tuple(canvas->IsOnScreen(), canvas->sortingLayer, canvas->sortingOrder);
    };
    // World canvases come before screen ones, as false sorts before true. Ties go by place in the
    // tree: sibling indices are compared from the top down, and a canvas comes before those nested
    // in it because its path is a prefix of theirs.
    if (key(a) != key(b)) return key(a) < key(b);
    return std::ranges::lexicographical_compare(PathTo(a->GetNode()), PathTo(b->GetNode()), {}, &Node::SiblingIndex,
                                                &Node::SiblingIndex);
}

// Nodes that were given a layer on purpose keep it.
void MoveToLayer(Node& node, int layer) {
    // Stopping here also leaves everything below such a node on its layer.
    if (node.Layer() != Layers::world) return;
    node.SetLayer(layer);
    for (Node* child : node.Children()) MoveToLayer(*child, layer);
}

class CanvasWalk {
public:
    CanvasWalk(const Canvas& canvas, CanvasVisitor& visitor) : canvas(canvas), visitor(visitor) {}

    // `approach` is the rest of the way down to the canvas. Along it only groups and masks count.
    void Enter(const Node& node, CanvasState state, std::span<const Node* const> approach = {}) {
        const RectTransform* rect = node.Get<RectTransform>();
        // The state is this call's own copy, so what a node does to it reaches its children but
        // not its siblings.
        if (rect && !Apply(rect->parts, state, !approach.empty())) return;

        // The node's own graphics have been visited by now, so the mask covers only what is below
        // it.
        const Mask* mask = rect ? IfEnabled(rect->parts.mask) : nullptr;
        if (mask && !visitor.EnterMask(*mask)) return;
        if (approach.empty()) {
            for (const Node* child : node.Children()) {
                if (child->IsActiveSelf()) Enter(*child, state);
            }
        } else {
            Enter(*approach.front(), state, approach.subspan(1));
        }
        if (mask) visitor.LeaveMask();
    }

private:
    // False when nothing on or below the node is to be visited.
    bool Apply(const RectTransform::Parts& parts, CanvasState& state, bool approaching) {
        if (const Canvas* met = parts.canvas.Get()) {
            // A nested canvas that overrides the sorting gets a walk of its own, so it is left out
            // here. On the approach it does not stop the walk, since the way to this canvas may
            // lead through it; a disabled one stops it in both cases.
            if (!met->IsEnabled() || (!approaching && met != &canvas && met->overrideSorting)) return false;
            state.takesPointer &= met->takesPointer;
        }
        if (const CanvasGroup* group = IfEnabled(parts.group)) {
            // Groups multiply: 0.5 inside 0.5 leaves 0.25. One that lets the pointer through
            // cannot be overruled from below.
            state = {state.alpha * Math::Clamp01(group->alpha), state.takesPointer && group->takesPointer};
            if (state.alpha <= 0) return false;
        }
        // Graphics met on the way down lie above this canvas and are not its to visit.
        if (approaching) return true;
        for (const Ref<Graphic>& graphic : parts.graphics) {
            if (IfEnabled(graphic)) visitor.Visit(*graphic, state);
        }
        return true;
    }

    const Canvas& canvas;
    CanvasVisitor& visitor;
};

class Painter : public CanvasVisitor {
public:
    explicit Painter(DrawList& list) : list(list) {}

    bool EnterMask(const Mask& mask) override {
        mask.Push(list);
        return true;
    }

    void LeaveMask() override { list.Pop(); }

    void Visit(Graphic& graphic, const CanvasState& state) override {
        // The fade goes into a copy of the colour, so the graphic's own colour and tint stay as
        // they were set.
        Color color = graphic.GetColor() * graphic.tint;
        color.a *= state.alpha;
        if (color.a <= 0) return;
        RunGuarded([&] { graphic.Draw(list, {.color = color, .blend = graphic.blend, .effects = graphic.effects}); });
    }

private:
    DrawList& list;
};

} // namespace

Camera& Canvas::ScreenCamera() {
    Ref<Camera>& camera = App().Local<CanvasRegistry>().screenCamera;
    if (!camera) camera = Instantiate<Camera>(BuildScreenCamera);
    return *camera;
}

std::vector<Canvas*> Canvas::InDrawingOrder() {
    std::vector<Canvas*> order;
    for (const Ref<Canvas>& canvas : App().Local<CanvasRegistry>().canvases) {
        // A canvas that sorts with the one above is left out, as that one's walk already covers
        // it.
        if (canvas && canvas->IsActiveAndEnabled() && canvas == &canvas->SortingCanvas()) order.push_back(canvas.Get());
    }
    std::ranges::sort(order, IsDrawnBefore);
    return order;
}

void Canvas::OverrideSorting(int order) {
    // Takes over the layer it has been drawn at so far. This must come before the flag is set,
    // because from then on `SortingCanvas` ends at this canvas.
    if (!overrideSorting) sortingLayer = SortingCanvas().sortingLayer;
    overrideSorting = true;
    sortingOrder = order;
}

const Canvas* Canvas::Parent() const {
    return GetNode().Parent() ? GetNode().Parent()->GetInParents<Canvas>() : nullptr;
}

const Canvas& Canvas::Root() const {
    const Canvas* parent = Parent();
    return parent ? parent->Root() : *this;
}

const Canvas& Canvas::SortingCanvas() const {
    const Canvas* parent = overrideSorting ? nullptr : Parent();
    return parent ? parent->SortingCanvas() : *this;
}

const Camera* Canvas::GetCamera() const {
    const Canvas& root = Root();
    if (root.space == Space::Screen) return &ScreenCamera();
    return root.worldCamera ? root.worldCamera.Get() : Camera::Main();
}

std::optional<Vector2> Canvas::ScreenToLocal(const Node& node, Vector2 screenPoint) const {
    const Camera* camera = GetCamera();
    return camera ? IntersectPlane(node, camera->ScreenPointToRay(screenPoint)) : std::nullopt;
}

void Canvas::Walk(CanvasVisitor& visitor) const {
    const std::vector<const Node*> path = PathTo(GetNode());
    // For a canvas at the very top of the scene the approach is empty, and its own tree is walked
    // at once.
    CanvasWalk(*this, visitor).Enter(*path.front(), {}, std::span(path).subspan(1));
}

void Canvas::Draw(DrawList& list) {
    // Without this, a nested canvas would be painted a second time after the walk from above.
    if (&SortingCanvas() != this) return;
    Painter painter(list);
    Walk(painter);
}

void Canvas::OnCreated() {
    RectOf(*this).parts.canvas = this;
    std::vector<Ref<Canvas>>& canvases = App().Local<CanvasRegistry>().canvases;
    // References to canvases that are gone are swept out whenever a new one registers; until then
    // readers have to skip the null ones.
    std::erase(canvases, nullptr);
    canvases.emplace_back(this);
    PointerSystem::Get();
    // Other created hooks may want to know their sizes.
    Settle();
}

void Canvas::OnUpdate() {
    if (screenSize != Graphics::ScreenSize()) Settle();
}

void Canvas::Settle() {
    screenSize = Graphics::ScreenSize();
    if (!IsOnScreen()) return;
    MoveToLayer(GetNode(), Layers::ui);
    // A nested canvas gets its scale from the root through the tree; scaling it again would shrink
    // it twice.
    if (Parent()) return;

    const Vector2 pixels = screenSize;
    // The smaller ratio wins, so the whole reference size fits. A screen of 2160 by 4800 has the
    // ratios 2 and 2.5, which makes the canvas 1080 by 2400 and the camera's half height 12.
    const Vector2 size = pixels / std::min(pixels.x / referenceSize.x, pixels.y / referenceSize.y);
    ScreenCamera().orthographicSize = size.y / unitsPerWorldUnit / 2;
    GetNode().SetLocalScale(1 / unitsPerWorldUnit);
    RectOf(*this).SetPlace(Place::Center(size));
}

std::optional<Vector2> IntersectPlane(const Node& node, const Ray& ray) {
    const Matrix4& toWorld = node.WorldMatrix();
    // Solves origin + t * direction = position + x * X axis + y * Y axis by Cramer's rule. Each
    // cross product is perpendicular to the ray and to one axis, so its dot product with the
    // offset leaves only the other coordinate.
    const Vector3 acrossY = glm::cross(Vector3(toWorld[1]), ray.direction);
    const Vector3 acrossX = glm::cross(ray.direction, Vector3(toWorld[0]));
    const float determinant = glm::dot(Vector3(toWorld[0]), acrossY);
    if (determinant == 0) return std::nullopt;
    const Vector3 offset = ray.origin - Vector3(toWorld[3]);
    return Vector2(glm::dot(offset, acrossY), glm::dot(offset, acrossX)) / determinant;
}
