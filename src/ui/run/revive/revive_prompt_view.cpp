/*
 * Lays out the revive prompt: a red dialog with the question, a countdown dial and a row with the
 * video and gem offers. The parts that change are handed to the page, which fills them when it is
 * requested and updates them as it runs, so the numbers written here are only placeholders.
 */
#include "engine/ui/canvas_group.h"
#include "ui/kit/kit.h"
#include "ui/run/revive/revive_prompt.h"

namespace {

constexpr float ringSize = 380;

// The seconds left, in a ring that empties clockwise and beats at each second.
void AddReviveCountdown(UIPage_RevivePrompt& page, Node& parent) {
    Node& dial = AddRect(parent, "Countdown", Kit::Sized(ringSize, ringSize));
    Kit::Shape(dial, "Back", Place::Fill(), Shapes::circle, Theme::night);
    Image& track = Kit::Shape(dial, "Track", Place::Fill(22), Shapes::ring, Theme::midnight);
    track.takesPointer = false;
    // Has the same inset of 22 as the track, so a full ring covers it exactly: 380 - 2 * 22 = 336
    // across.
    page.countdownImage = Kit::Shape(dial, "Fill", Place::Fill(22), Shapes::ring, Theme::Main(Tone::Gold));
    page.countdownImage->SetFillMethod(FillMethod::Clockwise, FillOrigin::Top);
    // The number has its own node for the beat, so the animator does not sit on the ring. The
    // trigger's name has to match the one UpdateCountdownVisuals sets.
    Node& beating = AddRect(dial, "Seconds", Place::Fill());
    page.countdownTimer = Kit::Label(beating, "Number", Place::Fill(60), "5", Theme::display);
    page.ringPulse = beating.Add<Animator>(UiMotion::OnTrigger("Beat", UiMotion::Bump()));
}

} // namespace

UIPage_RevivePrompt& BuildRevivePrompt(Node& node) {
    auto& page = node.Add<UIPage_RevivePrompt>();
    const auto parts = Kit::Page(node);
    page.animator = parts.animator;
    Kit::TapArea(parts.behind, "Outside").soundMute = true; // the battle behind is not to be touched

    const auto dialog = Kit::Dialog(parts.content, {.title = "Second Chance", .tone = Tone::Red});
    page.closeButton = dialog.close;
    Kit::Paragraph(dialog.content, "Question", Kit::Sized(800, 0), "Your heroes have fallen. Fight this battle again?");
    AddReviveCountdown(page, dialog.content);

    Node& offers = Kit::Row(dialog.content, "Offers", Kit::Sized(0, Theme::largeButton.y + 40), Theme::gap);
    page.offers = offers;
    page.rvButton = Kit::TextButton(offers, "Video", Kit::Sized(Theme::button.x, Theme::largeButton.y),
                                    {"FREE", Tone::Blue, Icons::video, "REVIVE"});
    page.rvOffline =
        Kit::Tag(*page.rvButton->body, "Offline", Place::Around(Anchor::top, {0, 22}, {220, 56}), "OFFLINE", Tone::Grey)
            .node;
    page.rvOffline->SetActive(false);

    page.hcButton = Kit::TextButton(offers, "Gems", Kit::Sized(Theme::button.x, Theme::largeButton.y),
                                    {"<sprite=1> 25", Tone::Gold, {}, "REVIVE"});
    // The cost text is the button's own label, so RequestPage replaces the 25 above with the
    // configured price.
    page.hcButtonCostText = page.hcButton->label;
    page.hcShortfall =
        Kit::Tag(*page.hcButton->body, "Short", Place::Around(Anchor::top, {0, 22}, {240, 56}), "GET GEMS", Tone::Green)
            .node;
    page.hcShortfall->SetActive(false);
    return page;
}
