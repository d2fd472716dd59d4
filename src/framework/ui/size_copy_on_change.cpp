#include "framework/ui/size_copy_on_change.h"

#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"

namespace {

constexpr int copiesPerChange = 2;

} // namespace

void SizeCopyOnChange::UpdateLayout() {
    Layout::ForceRebuild(GetNode());
    if (!copyTo || (!copyWidth && !copyHeight)) return;
    const Vector2 own = RectOf(*this).SizeDelta();
    const Vector2 other = copyTo->SizeDelta();
    copyTo->SetSizeDelta(Vector2(copyWidth ? own.x : other.x, copyHeight ? own.y : other.y) + add);
}

void SizeCopyOnChange::StopRunning() {
    running.Stop();
}

void SizeCopyOnChange::OnCreated() {
    RectOf(*this).onResized.AddListener(this, &SizeCopyOnChange::OnResized);
}

void SizeCopyOnChange::OnResized() {
    if (running.IsRunning()) {
        run = std::min(run + 1, copiesPerChange);
    } else {
        running = StartSequence(CopyOverFrames());
    }
}

Sequence SizeCopyOnChange::CopyOverFrames() {
    for (run = copiesPerChange; run > 0; --run) {
        co_await NextFrame();
        UpdateLayout();
    }
}
