/*
 * Samples the pointer into one shared event in the input phase, finds the node under it, then
 * handles hover, press, move, release and wheel in that order. A press picks two targets, one for
 * the press and one for a possible drag, and they are kept between frames. Once the drag begins,
 * the press and the hover end and the drag target alone follows the movement.
 */
#include "engine/ui/pointer_system.h"

#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_query.h"

namespace {

// A null node gives an empty list, so sending to no target does nothing.
template <class Handler>
std::vector<Handler*> HandlersOn(const Node* node) {
    std::vector<Handler*> handlers;
    if (!node) return handlers;
    for (const auto& component : node->Components()) {
        auto* handler = dynamic_cast<Handler*>(component.get());
        if (handler && component->IsActiveAndEnabled()) handlers.push_back(handler);
    }
    return handlers;
}

// The first node from `node` upwards that has such a handler.
template <class Handler>
Node* Nearest(Node* node) {
    while (node && HandlersOn<Handler>(node).empty()) node = node->Parent();
    return node;
}

template <class Handler>
void Send(const Ref<Node>& target, void (Handler::*hook)(const PointerEvent&), const PointerEvent& event) {
    for (Handler* handler : HandlersOn<Handler>(target.Get())) RunGuarded([&] { (handler->*hook)(event); });
}

// Null when every handler up to the root refuses.
Node* NearestThatWantsDrag(Node* node, const PointerEvent& event) {
    const auto wants = [&](const DragHandler* handler) { return handler->WantsDrag(event); };
    while (node && std::ranges::none_of(HandlersOn<DragHandler>(node), wants)) node = node->Parent();
    return node;
}

} // namespace

std::optional<Vector2> PointerEvent::LocalPosition(const Node& node) const {
    const Canvas* canvas = node.GetInParents<Canvas>();
    return canvas ? canvas->ScreenToLocal(node, position) : std::nullopt;
}

Node* PointerSystem::PressTarget(Node* hit) {
    return Nearest<PressHandler>(hit);
}

PointerSystem::PointerSystem() {
    // Systems run in the order they were made, and the input must be read first.
    Input::Listen();
}

void PointerSystem::Run(FramePhase phase) {
    if (phase != FramePhase::Input) return;
    event.position = Input::PointerPosition();
    event.delta = Input::PointerDelta();
    event.wheel = Input::Wheel();
    const bool moved = event.delta != Vector2();
    const bool wheeled = event.wheel != Vector2();
    // Leaving here keeps the hit, the hover and `overUi` as the last action left them.
    if (!moved && !wheeled && !Input::PointerPressed() && !Input::PointerReleased()) return;

    // With no hit during a drag, nothing hovers and the wheel reaches nobody.
    event.hit = dragging ? nullptr : UiQuery::NodeAt(event.position);
    overUi = dragging || event.hit;
    Hover(Nearest<HoverHandler>(event.hit.Get()));
    if (Input::PointerPressed()) Press();
    // Moving comes before releasing, so a press that crosses the threshold and lifts in the same
    // frame ends as a drag, not as a click.
    if (moved) Move();
    if (Input::PointerReleased()) Release(Input::Phase() == PointerPhase::Ended);
    if (wheeled) Send(Nearest<WheelHandler>(event.hit.Get()), &WheelHandler::OnWheel, event);
}

void PointerSystem::Hover(Node* target) {
    if (hovered == target) return;
    Send(std::exchange(hovered, target), &HoverHandler::OnPointerExit, event);
    Send(hovered, &HoverHandler::OnPointerEnter, event);
}

void PointerSystem::Press() {
    event.pressPosition = event.position;
    pressed = PressTarget(event.hit.Get());
    // Looked up apart from the press target, so a button inside a scrolling list can hear the
    // press while the list waits for a drag.
    dragged = Nearest<DragHandler>(event.hit.Get());
    Send(pressed, &PressHandler::OnPointerDown, event);
    Send(dragged, &DragHandler::OnPotentialDrag, event);
}

void PointerSystem::Move() {
    if (!dragged) return;
    // Measured straight from the press: from (100, 100) to (106, 108) is 10, which is enough by
    // default. Coming back closer does not end the drag.
    if (!dragging && glm::distance(event.position, event.pressPosition) >= static_cast<float>(dragThreshold)) {
        BeginDrag();
    }
    if (dragging) Send(dragged, &DragHandler::OnDrag, event);
}

void PointerSystem::BeginDrag() {
    // If nobody wants the drag, the node found at the press still gets it.
    if (Node* willing = NearestThatWantsDrag(dragged.Get(), event)) dragged = willing;
    dragging = true;
    Hover(nullptr);
    // Empties `pressed`, so the later release cannot click.
    EndPress();
    Send(dragged, &DragHandler::OnBeginDrag, event);
}

void PointerSystem::EndPress() {
    Send(std::exchange(pressed, nullptr), &PressHandler::OnPointerUp, event);
}

void PointerSystem::Release(bool lifted) {
    // Compared before `EndPress`, which empties `pressed`.
    const Ref<Node> clicked = lifted && pressed == PressTarget(event.hit.Get()) ? pressed : nullptr;
    EndPress();
    Send(clicked, &PressHandler::OnPointerClick, event);

    // A press that never became a drag drops its candidate here without an end event.
    const Ref<Node> released = std::exchange(dragged, nullptr);
    if (std::exchange(dragging, false)) Send(released, &DragHandler::OnEndDrag, event);
}
