/*
 * Switches nodes on and off, either at once or through a queue that is emptied at the end of the
 * frame.
 */
#include "framework/triggers/visibility.h"

#include "engine/core/application.h"
#include "framework/extensions/utility_extensions.h"

namespace {

struct PendingHides : System {
    void Run(FramePhase phase) override {
        if (phase != FramePhase::EndOfFrame) return;
        // The queue is emptied before the loop, so a hide requested by a node being hidden joins a
        // new list instead of disturbing this one.
        for (const Ref<Node>& node : std::exchange(nodes, {})) UtilityExtensions::Hide(node);
    }

    std::vector<Ref<Node>> nodes;
};

} // namespace

void HideAtEndOfFrame(Node& node) {
    if (node.IsActiveInHierarchy()) App().Local<PendingHides>().nodes.emplace_back(node);
}

void HideMe::OnCreated() {
    if (onAwake) GetNode().SetActive(false);
}

void ShowMe::ShowAt(Vector3 position) {
    GetNode().SetPosition(position);
    GetNode().SetActive(true);
}

void ShowMeMore::ShowMeAt::Handle(int test) const {
    // Also hides again when the count falls below `value`.
    UtilityExtensions::Show(show, test >= value);
}

void ShowMeMore::SetVisible(int count) {
    for (const ShowMeAt& entry : handle) entry.Handle(count);
}
