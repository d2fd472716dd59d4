/*
 * Puts together the node trees of the boot scenes and joins each screen to the component that
 * drives it. All their canvases come from one helper and share the UI layer, where the sorting
 * order alone keeps the consent and loading screens above the splash. Consent travels from the
 * screen to its component through listeners, while the loading controller is handed its canvas,
 * screen and scene loader directly.
 */
#include "app/boot_scenes.h"

#include "app/game.h"
#include "engine/core/application.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "framework/core/core_behaviour.h"
#include "framework/scene_flow/goto_scene.h"
#include "framework/scene_flow/lazy_unloader.h"
#include "framework/scene_flow/load_next_scene_after.h"
#include "framework/ui/dpi_drag_threshold.h"
#include "game/boot/consent.h"
#include "game/boot/loading_screen_controller.h"
#include "ui/boot/gdpr_screen.h"
#include "ui/boot/loading_screen.h"
#include "ui/boot/splash_view.h"

namespace {

// Over all of the game's own canvases.
constexpr int splashOrder = 30000;
constexpr int overSplashOrder = splashOrder + 1;

Node& CreateBootCanvas(std::string name, int order) {
    Node& node = Node::Create(std::move(name));
    auto& canvas = node.Add<Canvas>();
    canvas.sortingLayer = SortingLayers::ui;
    canvas.sortingOrder = order;
    return node;
}

} // namespace

void BuildBootScene() {
    Node& core = Node::Create("Core");
    core.Add<CoreBehaviour>().core = App().Local<Game>();
    core.Add<LazyUnloader>();
    core.Add<DPIDragThreshold>();

    BuildSplash(CreateBootCanvas("Splash", splashOrder));

    auto& loader = Node::Create("Loader").Add<LoadOptionalGDPR>();
    loader.delayGDPR = 0.6f;
    loader.delayNoGDPR = 0;
}

void BuildConsentScene() {
    UI_GDPRScreen& screen = BuildGDPRScreen(AddRect(CreateBootCanvas("Consent", overSplashOrder), "GDPRScreen"));
    auto& consent = Node::Create("Loader").Add<CheckForGDPR>();
    screen.OnConsented.AddListener(&consent, &CheckForGDPR::ConsentToGDPR);
    // The closing delay is copied while the scene is built, but the active scene's index is read
    // only when the player consents. The scene after it in the build order is then loaded.
    screen.OnConsented.AddListener(&consent, [&consent, delay = screen.closeDelay] {
        consent.StartSequence(LoadNextSceneAfter::_LoadYourAsyncScene(delay, true, Scenes::ActiveIndex() + 1));
    });
}

void BuildLoadingScene() {
    Node& canvas = CreateBootCanvas("Loading", overSplashOrder);
    Node& node = Node::Create("Loader");
    auto& controller = node.Add<LoadingScreenController>();
    // The controller gets the whole canvas besides the screen on it, which are separate nodes.
    controller.loadingScreenObject = canvas;
    controller.loadingScreen = BuildLoadingScreen(AddRect(canvas, "LoadingScreen"));
    controller.sceneLoader = node.Add<GotoScene>();
}
