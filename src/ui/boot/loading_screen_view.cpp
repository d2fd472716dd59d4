/*
 * Builds the loading page with a row of hopping stars as its sign of progress and a failure dialog
 * that stays hidden until ShowFailure swaps the two.
 */
#include "ui/boot/loading_screen.h"
#include "ui/kit/kit.h"

namespace {

// Three stars that hop in turn.
void AddHoppingStars(Node& parent) {
    constexpr float lap = 1.2f; // seconds
    constexpr float hop = 0.5f;

    Node& stars = AddRect(parent, "Stars", Place::Top(120));
    AnimationClip clip;
    for (int index = 0; index < 3; ++index) {
        const std::string name = "Star" + std::to_string(index);
        Kit::Icon(stars, name, Place::Center({104, 104}, {124.0f * static_cast<float>(index - 1), 0}), Icons::star);
        const float start = 0.05f + 0.18f * static_cast<float>(index);
        // Each star starts 0.18 seconds after the one before: the third leaves at 0.41, peaks at
        // 0.66 and lands at 0.91. The last key holds each at rest until 1.2, so that all share one
        // lap.
        clip.Move(name, {{start, {}}, {start + hop / 2, {0, 44}, Ease::Out}, {start + hop, {}, Ease::In}, {lap, {}}});
    }
    stars.Add<Animator>(clip.Loop());
}

} // namespace

UI_LoadingScreen& BuildLoadingScreen(Node& node) {
    auto& screen = node.Add<UI_LoadingScreen>();
    const auto page = Kit::Page(node, {.motion = UiMotion::FadeOnFlag(true)});
    screen.animator = page.animator;
    // Hide waits this long before it deactivates the node, so it has to match the page's fade.
    screen.closeDuration = UiMotion::hideDuration;

    screen.progress = AddRect(page.content, "Progress", Place::At(Anchor::bottom, {0, 150}, {600, 220}));
    AddHoppingStars(*screen.progress);
    Kit::Label(*screen.progress, "Label", Place::Bottom(90), "Loading", Theme::title);

    const auto dialog = Kit::Dialog(page.content, {.title = "Oh No!", .tone = Tone::Red, .closable = false});
    Kit::Paragraph(
        dialog.content, "Message", Kit::Sized(800, 0),
        "The game could not start. Your progress has not been touched. Please close the game and try again.");
    screen.failure = dialog.window;
    screen.failure->SetActive(false);
    return screen;
}
