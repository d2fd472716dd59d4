// A list that always comes to rest with one entry in its middle.
#pragma once

#include <vector>

#include "game/root/game_behaviour.h"
#include "ui/widgets/scroll_control.h"

// Its node is a child of the list's content, which holds nothing but entries.
class ISnappingScrollRectEntry : public GameBehaviour {
public:
    // A drag never ends on one that is not.
    virtual bool IsActive() const { return GetNode().IsActiveSelf(); }
};

// It sits on the viewport, so the scroll view hears only the drags that it passes on.
class UI_SnappingScrollRect : public GameBehaviour, public DragHandler, public PressHandler {
public:
    using Entry = ISnappingScrollRectEntry;

    // Starts at the first entry unless given another.
    void SetChildren(std::vector<Ref<Entry>> entries, Entry* start = nullptr);

    // Goes there, also when it is the current one. With no entry, nothing.
    void SetTarget(Entry* entry, bool animate);
    // Without moving.
    void ChangeTarget(Entry* entry);

    Entry* CurrentTarget() const { return currentTarget.Get(); }
    void SetCurrentTarget(Entry* entry);
    Entry* PreviousTarget() const { return previousTarget.Get(); }
    // Among its siblings; -1 for none.
    int CurrentTargetIndex() const { return currentTargetIndex; }

    // Ignored while the tutorial blocks the list.
    void EnableScrolling(bool enable);
    void DisableScrolling() { EnableScrolling(false); }
    // Lifting the block does not itself allow dragging again.
    void EnableTutorialScroll(bool enable);

    bool Horizontal() const { return scrollRect->horizontal; }
    bool Vertical() const { return scrollRect->vertical; }

    bool WantsDrag(const PointerEvent& event) const override { return scrollRect->WantsDrag(event); }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent&) override { onScrollRectPressed.Invoke(); }

    Event<> onCurrentTargetChanged;
    Event<> onDragUpdated; // at every step of a drag, and whenever the content has moved
    Event<> onScrollRectPressed;

    Ref<ScrollControl> scrollControl;
    Ref<ScrollView> scrollRect;

private:
    void OnInitialize() override;
    void RaiseDragUpdated() { onDragUpdated.Invoke(); }
    Entry* NearestEntry() const;

    std::vector<Ref<Entry>> children;
    Ref<Entry> previousTarget;
    Ref<Entry> currentTarget;
    int currentTargetIndex = -1;
    bool isTutorialBlockingScroll = false;
    bool isEnabled = true;
};

// An empty row or column, padded so that its first and last entries, of that length, reach the middle.
UI_SnappingScrollRect& AddSnappingList(Node& parent, std::string name, const Place& place, Axis axis, float entryLength,
                                       float spacing);
