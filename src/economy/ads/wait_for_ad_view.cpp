/*
 * Builds the overlay's canvas, its shade and two panels, one for waiting and one for failure. The
 * panels are never switched by the overlay itself: listeners on its events do that, while the
 * overlay fades the shade and switches the node.
 */
#include "economy/ads/wait_for_ad.h"
#include "engine/render/layers.h"
#include "engine/ui/canvas.h"
#include "ui/kit/kit.h"

WaitForAd& BuildWaitForAd(Node& node) {
    constexpr int aboveEveryPage = 1000;

    Canvas& canvas = node.Add<Canvas>();
    canvas.sortingLayer = SortingLayers::ui;
    canvas.sortingOrder = aboveEveryPage;

    auto& overlay = node.Add<WaitForAd>();
    Image& shade = AddImage(node, "Shade", Place::Fill(), {}, Theme::shade);
    overlay.background = shade;
    // Ends at the theme's own alpha, so a finished fade in leaves the shade as the theme has it.
    overlay.alphaCurve = AnimationCurve::Polyline({{0, 0}, {0.3f, 0.6f}, {1, Theme::shade.a}});

    Node& content = Kit::SafeContent(node);
    Node& waiting = AddRect(content, "Waiting", Place::Center({900, 420}));
    Kit::Icon(waiting, "Icon", Place::Center({240, 240}, {0, 80}), Icons::video)
        .GetNode()
        .Add<Animator>(UiMotion::Pulse());
    Kit::Label(waiting, "Label", Place::Bottom(100), "Finding a video...", Theme::title);

    const auto failure = Kit::Dialog(content, {.title = "No Video", .tone = Tone::Red, .closable = false});
    Kit::Icon(failure.content, "Icon", Kit::Sized(160, 160), Icons::offline);
    Kit::Paragraph(failure.content, "Message", Kit::Sized(800, 0),
                   "There is no video right now. Please try again soon.");
    Text& reason = Kit::Paragraph(failure.content, "Reason", Kit::Sized(800, 0), "", Theme::inkNote);

    // The events call this long after the build has returned, so it binds the window itself and
    // not the local `failure`.
    const auto show = [&shade, &waiting, &window = failure.window](bool isWaiting, bool hasFailed) {
        shade.takesPointer = isWaiting || hasFailed;
        waiting.SetActive(isWaiting);
        window.SetActive(hasFailed);
    };
    const auto showFailure = [show, &reason](const std::string& text) {
        reason.SetText(text);
        show(false, true);
    };
    overlay.onShowWaitForAdScreen.AddListener([show] { show(true, false); });
    overlay.onShowAdFailedScreen.AddListener([showFailure] { showFailure("The video took too long to load."); });
    overlay.onShowAdFailedForcedScreen.AddListener(showFailure);
    // Both panels go at once and the shade stops taking the pointer, though it is still fading
    // out.
    overlay.onHideWaitForAdScreen.AddListener([show] { show(false, false); });

    node.SetActive(false);
    return overlay;
}
