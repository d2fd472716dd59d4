/*
 * Builds the strip with its icon and two lines of text, and the state machine that shows it. The
 * strip rests at alpha 0 until UI_SaveNotice sets the trigger "Show", plays one clip and returns
 * to hidden. The clips find the strip by its node name, so the two must change together.
 */
#include "engine/ui/canvas_group.h"
#include "ui/kit/kit.h"
#include "ui/shell/save_notice.h"

namespace {

constexpr float stay = 4.5f; // seconds
constexpr Vector2 above{0, 260};

AnimationClip ShowForAWhile() {
    // The strip is in place at 0.35 s, holds until 4.5 s and is gone at 4.5 + hideDuration.
    const float leave = stay + UiMotion::hideDuration;
    return AnimationClip()
        .Move("Strip", {{0, above}, {0.35f, {}, Ease::OutBack}, {stay, {}}, {leave, above, Ease::In}})
        .Alpha("Strip", {{0, 0}, {0.2f, 1}, {stay, 1}, {leave, 0}});
}

} // namespace

UI_SaveNotice& BuildSaveNotice(Node& node) {
    auto& notice = node.Add<UI_SaveNotice>();
    node.Add<CanvasGroup>().takesPointer = false;
    Node& content = Kit::SafeContent(node);

    // The tone, icon and empty texts are placeholders; UI_SaveNotice::OnUpdate sets all four
    // before it triggers the clip.
    Image& strip = Kit::Plate(content, "Strip", Place::At(Anchor::top, {0, -210}, {960, 200}), Tone::Red);
    notice.strip = strip;
    notice.icon = Kit::Icon(strip.GetNode(), "Icon", Place::At(Anchor::left, {36, 6}, {130, 130}),
                            Sprite("icons/stickers/alert"));
    notice.title = Kit::Label(strip.GetNode(), "Title", Place::Span({0, 0.5f}, {1, 1}, {196, 22, 40, 0}), "",
                              Theme::label, TextAlign::Left);
    notice.line = Kit::Label(strip.GetNode(), "Line", Place::Span({0, 0}, {1, 0.5f}, {196, 0, 40, 34}), "",
                             Theme::caption, TextAlign::Left);

    StateMachine machine;
    machine.Add("Hidden", AnimationClip().Alpha("Strip", {{0, 0}}));
    machine.Add("Showing", ShowForAWhile()).Then("Hidden");
    machine.Any().To("Showing", {When::Trigger("Show")});
    notice.animator = node.Add<Animator>(machine);
    return notice;
}
