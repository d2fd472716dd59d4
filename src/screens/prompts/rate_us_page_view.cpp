/*
 * Builds the node tree of the rating prompt and gives the page object the parts it drives. One
 * dialog holds two columns, a question and a star rating, handed over as preWindow and window; the
 * question starts active and the rating hidden. The NextScreen trigger plays the clip that brings
 * the rating in, and that clip also calls the page's RevealWindow.
 */
#include "engine/ui/image.h"
#include "screens/prompts/rate_us_page.h"
#include "ui/kit/icons.h"
#include "ui/kit/kit.h"

namespace {

constexpr float rateUsWidth = 820;

// The rating screen takes the place of the question as it springs in.
AnimatorController RateUsMotion() {
    // "Rating" and "Bubble" match the node names given in BuildRateUsPage below, so a node renamed
    // there must be renamed here too.
    const AnimationClip next =
        UiMotion::PopIn("Rating").With(UiMotion::Bump("Bubble")).Call(0, &UIPage_RateUs::RevealWindow);
    return AnimatorController::Layered({UiMotion::PopUp(), UiMotion::OnTrigger("NextScreen", next)});
}

} // namespace

UIPage_RateUs& BuildRateUsPage(Node& node) {
    auto& page = node.Add<UIPage_RateUs>();
    const auto parts = Kit::Page(node, {.motion = RateUsMotion()});
    page.animator = parts.animator;
    Kit::TapArea(parts.behind, "Outside").soundMute = true; // stops the pointer, does nothing

    const auto dialog = Kit::Dialog(parts.content, {.title = "Enjoying Skirmvale?", .tone = Tone::Violet});
    // The close button and the "Later" button further down go into the same list, so the page
    // handles both ways of declining alike.
    page.closeButtons.emplace_back(dialog.close);

    Image& heart = Kit::Icon(dialog.content, "Heart", Kit::Sized(200, 200), Icons::heart);
    heart.GetNode().Add<Animator>(UiMotion::Pulse());
    page.speechBubbleText = Kit::SpeechBubble(dialog.content, "Bubble", Kit::Sized(rateUsWidth, 0),
                                              page.defaultSpeechBubbleText, Anchor::top)
                                .text;

    Node& ask = Kit::Column(dialog.content, "Ask", Kit::Sized(rateUsWidth, 0), Theme::margin);
    page.preWindow = ask;
    Kit::Label(ask, "Question", Kit::Sized(rateUsWidth, 90), "Are you having fun?", Theme::inkHeading);
    Node& mood = Kit::Row(ask, "Mood", Kit::Sized(0, Theme::button.y));
    page.notHavingFunButton = Kit::TextButton(mood, "NotReally", Kit::Sized(Theme::button), {"Not really", Tone::Blue});
    page.nextScreenButton = Kit::TextButton(mood, "Yes", Kit::Sized(Theme::button), {"Yes!"});

    Node& rating = Kit::Column(dialog.content, "Rating", Kit::Sized(rateUsWidth, 0), Theme::margin);
    page.window = rating;
    Kit::Stars(rating, "Stars", Kit::Sized(600, 130), 5, 5);
    Kit::Paragraph(rating, "Plea", Kit::Sized(rateUsWidth, 0),
                   "Then give us a few stars in the store. It helps a lot!");
    Node& answers = Kit::Row(rating, "Answers", Kit::Sized(0, Theme::button.y));
    page.closeButtons.emplace_back(Kit::TextButton(answers, "Later", Kit::Sized(Theme::button), {"Later", Tone::Blue}));
    page.rateNowButton = Kit::TextButton(answers, "RateNow", Kit::Sized(Theme::button), {"Rate now", Tone::Gold});
    // Hidden only after its children are built, so the dialog opens on the question alone until
    // the NextScreen clip plays.
    rating.SetActive(false);
    return page;
}
