/*
 * Builds the waiting screen's node tree and hands its parts to the component. The waiting and
 * failed columns share one place, since Show and Fail keep just one of them active. The node stays
 * inactive until Show.
 */
#include "ui/kit/kit.h"
#include "ui/shell/waiting_screen.h"

// It stops every tap while it is up.
UI_WaitingScreen& BuildWaitingScreen(Node& node) {
    auto& screen = node.Add<UI_WaitingScreen>();
    node.SetActive(false);
    screen.background = Kit::Shade(node);
    // The component's fade value rises by 1 a second, so a last key at 0.4 brings the full shade
    // after 0.4 seconds.
    screen.alphaCurve = AnimationCurve::EaseInOut(0, 0, 0.4f, Theme::shade.a);
    Node& content = Kit::SafeContent(node);

    Node& waiting = Kit::Column(content, "Waiting", Place::Center({Theme::pageWidth, 0}), Theme::gap);
    Image& spinner = Kit::Icon(waiting, "Spinner", Kit::Sized(160, 160), Icons::reroll);
    spinner.GetNode().Add<Animator>(UiMotion::Spin("", 1.2f));
    screen.waitTxt = Kit::Paragraph(waiting, "Text", Kit::Sized(860, 0), "", Theme::body);
    screen.waitingScreenParent = waiting;

    Node& failed = Kit::Column(content, "Failed", Place::Center({Theme::pageWidth, 0}), Theme::gap);
    Kit::Icon(failed, "Icon", Kit::Sized(160, 160), Sprite("icons/stickers/alert"))
        .GetNode()
        .Add<Animator>(UiMotion::Bump());
    screen.failureTxt = Kit::Paragraph(failed, "Text", Kit::Sized(860, 0), "", Theme::body);
    screen.failScreenParent = failed;
    failed.SetActive(false);
    return screen;
}
