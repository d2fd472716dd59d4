/*
 * Makes a scroll list come to rest on one entry. A drag is passed on to the scroll view; when it
 * ends, the active entry nearest the viewport's middle becomes the current target and the scroll
 * control moves to it. SetTarget and SetChildren choose the entry from code instead. The target
 * changes before the scroll starts, so listeners of onCurrentTargetChanged hear of it while the
 * content has yet to move.
 */
#include "ui/widgets/snapping_scroll_rect.h"

#include <limits>

#include "ui/kit/basics.h"

void UI_SnappingScrollRect::OnInitialize() {
    scrollRect->onValueChanged.AddLazyListener(this, &UI_SnappingScrollRect::RaiseDragUpdated);
    scrollControl->onAutoScrollChanged.AddLazyListener(this, &UI_SnappingScrollRect::RaiseDragUpdated);
}

void UI_SnappingScrollRect::SetChildren(std::vector<Ref<Entry>> entries, Entry* start) {
    children = std::move(entries);
    if (children.empty()) return Log::Error("[Snapping Scroll Rect] scrollRectChildren is empty");
    Entry& first = start ? *start : *children.front();
    SetCurrentTarget(&first);
    scrollControl->SnapTo(&first.GetNode());
    // After a new set of children both fields name the same entry, so previousTarget does not
    // point into the old set.
    previousTarget = first;
}

void UI_SnappingScrollRect::SetTarget(Entry* entry, bool animate) {
    if (!entry) return;
    // Does nothing for the entry that is already current, yet the scroll below still runs and
    // brings a displaced list back to it.
    ChangeTarget(entry);
    if (animate) {
        scrollControl->ScrollTo(&entry->GetNode());
    } else {
        scrollControl->SnapTo(&entry->GetNode());
    }
}

void UI_SnappingScrollRect::ChangeTarget(Entry* entry) {
    if (!entry || entry == CurrentTarget()) return;
    previousTarget = currentTarget;
    SetCurrentTarget(entry);
}

void UI_SnappingScrollRect::SetCurrentTarget(Entry* entry) {
    currentTargetIndex = entry ? entry->GetNode().SiblingIndex() : -1;
    currentTarget = entry;
    onCurrentTargetChanged.Invoke();
}

void UI_SnappingScrollRect::EnableScrolling(bool enable) {
    if (isTutorialBlockingScroll) return;
    scrollRect->SetEnabled(enable);
    isEnabled = enable;
}

void UI_SnappingScrollRect::EnableTutorialScroll(bool enable) {
    EnableScrolling(enable);
    isTutorialBlockingScroll = !enable;
    scrollControl->SetTutorialIsControlling(!enable);
}

void UI_SnappingScrollRect::OnBeginDrag(const PointerEvent& event) {
    if (!isEnabled) return;
    // Comes before the view's own OnBeginDrag: cancelling a scroll clears the view's pointer
    // start, which in the other order would wipe out the drag just begun.
    scrollControl->CancelScrolling();
    scrollRect->OnBeginDrag(event);
}

void UI_SnappingScrollRect::OnDrag(const PointerEvent& event) {
    scrollRect->OnDrag(event);
    RaiseDragUpdated();
}

void UI_SnappingScrollRect::OnEndDrag(const PointerEvent& event) {
    scrollRect->OnEndDrag(event);
    if (!isEnabled) return;
    ChangeTarget(NearestEntry());
    scrollRect->StopMovement();
    if (!currentTarget) return Log::Error("[Scroller] unable to start animation, currentTarget is not valid");
    scrollControl->ScrollTo(&currentTarget->GetNode());
}

UI_SnappingScrollRect::Entry* UI_SnappingScrollRect::NearestEntry() const {
    // Both count rightwards and downwards from the content's top left corner.
    const Vector2 scrolled = scrollControl->CurrentPosition();
    // With a viewport 1000 wide and the content at x -600, the middle lies at 500 + 600 = 1100, so
    // an entry at 1080 wins over one at 1400.
    const Vector2 middle = scrollRect->viewport->Size() / 2.0f + Vector2(-scrolled.x, scrolled.y);
    // Distance counts only along the axes that scroll; a list that scrolls along neither is
    // measured vertically.
    const Vector2 axes(Horizontal(), Vertical() || !Horizontal());

    Entry* nearest = nullptr;
    float least = std::numeric_limits<float>::max();
    for (const Ref<Entry>& entry : children) {
        if (!entry || !entry->IsActive()) continue;
        const Vector2 position = RectOf(*entry).AnchoredPosition();
        const float distance = glm::length((Vector2(position.x, std::abs(position.y)) - middle) * axes);
        // Of two entries equally far away, the later one in children wins.
        if (distance > least) continue;
        least = distance;
        nearest = entry.Get();
    }
    return nearest;
}

UI_SnappingScrollRect& AddSnappingList(Node& parent, std::string name, const Place& place, Axis axis, float entryLength,
                                       float spacing) {
    const auto [view, content] = Kit::ScrollList(parent, std::move(name), place, axis, spacing);
    view.scrollSensitivity = 0; // the wheel would leave it between two entries
    // Lets the first and last entries reach the middle: a viewport of 1000 and entries of 600 give
    // 200 at each end, so the first entry's centre lies at 200 + 300 = 500 with the content
    // unscrolled.
    const float padding = (view.viewport->Size()[axis] - entryLength) / 2;
    content.Get<LayoutGroup>()->padding = axis == AxisX ? Margins::Sides(padding) : Margins::Sides(0, padding);

    Node& viewport = view.viewport->GetNode();
    HitArea::Ensure(viewport);
    auto& list = viewport.Add<UI_SnappingScrollRect>();
    list.scrollRect = view;
    list.scrollControl = viewport.Add<ScrollControl>();
    list.scrollControl->scrollRect = view;
    return list;
}
