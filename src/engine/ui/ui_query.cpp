#include "engine/ui/ui_query.h"

#include <ranges>

#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/ui/canvas.h"
#include "engine/ui/control.h"
#include "engine/ui/graphic.h"
#include "engine/ui/mask.h"
#include "engine/ui/pointer_system.h"
#include "engine/ui/rect_transform.h"

namespace UiQuery {
namespace {

Rect WholeScreen() {
    return {{}, Graphics::ScreenSize()};
}

Rect Project(const RectTransform& rect, const Camera* camera) {
    if (!camera) return {};
    return rect.Enclose([camera](const Vector3& corner) { return camera->WorldToScreenPoint(corner); });
}

class HitTest : public CanvasVisitor {
public:
    explicit HitTest(const Ray& ray) : ray(ray) {}

    bool EnterMask(const Mask& mask) override {
        const std::optional<Vector2> point = IntersectPlane(mask.GetNode(), ray);
        return point && mask.LetsThrough(*point);
    }

    void Visit(Graphic& graphic, const CanvasState& state) override {
        if (!state.takesPointer || !graphic.takesPointer) return;
        const std::optional<Vector2> point = IntersectPlane(graphic.GetNode(), ray);
        if (point && graphic.Contains(*point)) foremost = &graphic.GetNode();
    }

    Node* foremost = nullptr;

private:
    Ray ray;
};

class Survey : public CanvasVisitor {
public:
    Survey(const Canvas& canvas, std::vector<VisibleGraphic>& found) : camera(canvas.GetCamera()), found(found) {}

    bool EnterMask(const Mask& mask) override {
        clips.push_back(mask.inverted ? clips.back() : Clipped(RectOf(mask)));
        return true;
    }

    void LeaveMask() override { clips.pop_back(); }

    void Visit(Graphic& graphic, const CanvasState& state) override {
        const Rect rect = Clipped(graphic.GetRect());
        if (rect.IsEmpty()) return;
        found.push_back({&graphic, rect, graphic.GetColor().a * graphic.tint.a * state.alpha,
                         graphic.takesPointer && state.takesPointer});
    }

private:
    Rect Clipped(const RectTransform& rect) const { return Project(rect, camera).Intersection(clips.back()); }

    const Camera* camera;
    std::vector<VisibleGraphic>& found;
    std::vector<Rect> clips{WholeScreen()};
};

std::optional<Vector2> FindTapPointIn(const Rect& rect, const Node& target) {
    if (rect.IsEmpty()) return std::nullopt;
    for (const float y : {0.5f, 0.15f, 0.85f}) {
        for (const float x : {0.5f, 0.15f, 0.85f}) {
            const Vector2 point = rect.min + rect.Size() * Vector2(x, y);
            if (TapTargetAt(point) == &target) return point;
        }
    }
    return std::nullopt;
}

// Each with the rectangle of the first graphic that leads to it, which is its own if it has one.
std::vector<VisibleControl> PressTargets() {
    std::vector<VisibleControl> targets;
    for (const VisibleGraphic& visible : VisibleGraphics()) {
        Node* node = visible.takesPointer ? PointerSystem::PressTarget(&visible.graphic->GetNode()) : nullptr;
        if (!node || std::ranges::find(targets, node, &VisibleControl::node) != targets.end()) continue;
        const auto* control = node->Get<Control>();
        targets.push_back({node, visible.rect, !control || control->IsInteractable()});
    }
    return targets;
}

} // namespace

Node* NodeAt(Vector2 point) {
    if (!WholeScreen().Contains(point)) return nullptr;
    const std::vector<Canvas*> canvases = Canvas::InDrawingOrder();
    for (const Canvas* canvas : canvases | std::views::reverse) {
        const Camera* camera = canvas->takesPointer ? canvas->GetCamera() : nullptr;
        if (!camera) continue;
        HitTest test(camera->ScreenPointToRay(point));
        canvas->Walk(test);
        if (test.foremost) return test.foremost;
    }
    return nullptr;
}

Node* TapTargetAt(Vector2 point) {
    return PointerSystem::PressTarget(NodeAt(point));
}

Rect ScreenRect(const Node& node) {
    const auto* canvas = node.GetInParents<Canvas>();
    const auto* rect = node.Get<RectTransform>();
    return canvas && rect ? Project(*rect, canvas->GetCamera()) : Rect();
}

std::vector<VisibleGraphic> VisibleGraphics() {
    std::vector<VisibleGraphic> found;
    for (const Canvas* canvas : Canvas::InDrawingOrder()) {
        Survey survey(*canvas, found);
        canvas->Walk(survey);
    }
    return found;
}

std::vector<VisibleControl> VisibleControls() {
    std::vector<VisibleControl> controls = PressTargets();
    for (VisibleControl& control : controls) control.tapPoint = FindTapPointIn(control.rect, *control.node);
    return controls;
}

std::optional<Vector2> FindTapPoint(const Node& node) {
    const std::vector<VisibleControl> targets = PressTargets();
    const auto target = std::ranges::find(targets, &node, &VisibleControl::node);
    return target == targets.end() ? std::nullopt : FindTapPointIn(target->rect, node);
}

} // namespace UiQuery
