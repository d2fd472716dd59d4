/*
 * Builds the node tree of the merge page and hands the page its animator, figure, socket and star
 * nodes, which its request and show steps then drive.
 */
#include "screens/widgets/ui_character.h"
#include "ui/kit/kit.h"
#include "ui/reveal/new_merge_page.h"

namespace {

constexpr int mergeStarCount = 3;
constexpr float mergeStarSize = 150;

} // namespace

UIPage_NewMerge& BuildNewMergePage(Node& node) {
    auto& page = node.Add<UIPage_NewMerge>();
    const auto parts = Kit::Page(node, {.backdrop = Tone::Night});
    page.animator = parts.animator;
    Kit::TapArea(parts.behind, "Anywhere").soundMute = true;

    Node& content = parts.content;
    Kit::Ribbon(content, "Title", Place::Around(Anchor::center, {0, 640}, {860, 164}), "NEW MERGE!", Tone::Violet);
    Kit::Rays(content, "Rays", Place::Center({1300, 1300}, {0, 80}), Tone::Violet);
    Kit::Particles(content, Flourishes::Twinkle({900, 900}, Tone::Violet), {0, 80});

    Node& socket = Kit::Stage(content, "Hero", Place::Around(Anchor::center, {0, 80}, {700, 800}), 2.4f);
    Node& holder = socket.AddChild("Holder");
    // UI_Character sits on the holder itself, so SetupCharacter can destroy the holder's children
    // without losing the component.
    page.characterSocket = holder;
    auto& figure = holder.Add<UI_Character>();
    figure.sit = false;
    page.character = figure;

    Node& stars = Kit::Row(content, "Stars", Place::Around(Anchor::center, {0, -420}, {0, mergeStarSize}));
    for (int i = 0; i < mergeStarCount; ++i) {
        Node& slot = AddRect(stars, "Star " + std::to_string(i + 1), Kit::Sized(mergeStarSize, mergeStarSize));
        Kit::Icon(slot, "Empty", Place::Fill(), Icons::starEmpty);
        Image& star = Kit::Icon(slot, "Earned", Place::Fill(), Icons::star);
        // Pops in each time the page shows.
        StateMachine pop;
        // The PopIn time grows by 0.25 per star, giving 0.4, 0.65 and 0.9, so the stars arrive one
        // after another.
        pop.Add("Pop", UiMotion::PopIn("", 0.4f + 0.25f * static_cast<float>(i)));
        star.GetNode().Add<Animator>(pop);
        // Only the earned image is stored: switching it off uncovers the empty star beneath. The
        // order here is the index order that UpdateStarCount relies on.
        page.stars.emplace_back(star.GetNode());
    }
    Kit::Label(content, "Hint", Place::Around(Anchor::center, {0, -600}, {800, 60}), "Tap anywhere to continue",
               Theme::note);
    return page;
}
