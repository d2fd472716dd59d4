/*
 * Takes overlays from the platform's queue in the input phase and covers the game with them. While
 * one is shown nothing more is taken, so the others wait in the queue until its node is gone.
 */
#include "app/overlays/overlays.h"

#include "engine/core/application.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas.h"
#include "platform/platform.h"

namespace {

class OverlayPresenter : public System {
public:
    void Run(FramePhase phase) override {
        if (phase != FramePhase::Input || shown) return;
        const std::optional<Overlay> overlay = App().GetPlatform().Overlays().Take();
        if (!overlay) return;
        shown = Instantiate([&](Node& node) { Build(node, *overlay); });
        App().Cover(*shown);
    }

private:
    static void Build(Node& node, const Overlay& overlay) {
        node.SetName("Overlay");
        // A change of scene must not take the overlay away before it is closed.
        node.KeepAcrossScenes();
        Canvas& canvas = node.Add<Canvas>();
        canvas.sortingLayer = SortingLayers::system;
        // The type of the content picks the overload that builds it.
        std::visit([&](const auto& content) { BuildOverlay(node, content); }, overlay);
    }

    Ref<Node> shown;
};

} // namespace

void ShowPlatformOverlays() {
    App().Local<OverlayPresenter>();
}
