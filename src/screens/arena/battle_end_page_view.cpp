/*
 * Builds the battle end page's nodes and hands the page references to the parts it changes later.
 * Both value rows come from `AddValue`, and each then gets its own extra on the right: arrows for
 * the place, the change for the rating. The texts set here are placeholders until `UpdateVisuals`
 * runs.
 */
#include "engine/text/text.h"
#include "screens/arena/battle_end_page.h"
#include "ui/kit/icons.h"
#include "ui/kit/kit.h"

namespace {

constexpr float width = 820;

// Returns the value's label, not the row; callers reach the row as the parent of the label's node.
// Title and value start at 150, clear of the icon, which ends at 24 + 110 = 134.
Text& AddValue(Node& parent, std::string name, std::string title, Sprite icon) {
    Node& row = AddRect(parent, std::move(name), Kit::Sized(width, 140));
    Kit::Plate(row, "Plate", Place::Fill(), Tone::Night);
    Kit::Icon(row, "Icon", Place::Left(110, {24, 0, 0, 0}), icon);
    Kit::Label(row, "Title", Place::Top(50, {150, 16, 0, 0}), std::move(title), Theme::caption, TextAlign::Left);
    return Kit::Label(row, "Value", Place::Bottom(70, {150, 0, 260, 14}), "0", Theme::title, TextAlign::Left);
}

} // namespace

UIPage_EventBattleEnd& BuildEventBattleEndPage(Node& node) {
    auto& page = node.Add<UIPage_EventBattleEnd>();
    const auto parts = Kit::Page(node, {.shaded = true});
    page.animator = parts.animator;
    const auto dialog = Kit::Dialog(parts.content, {.title = "ARENA", .tone = Tone::Gold, .closable = false});

    Text& rank = AddValue(dialog.content, "Rank", "PLACE", Icons::crown);
    page.baseRankValue = rank;
    // The three arrows fill this one area, so the page must keep at most one of them active.
    Node& arrows = AddRect(*rank.GetNode().Parent(), "Arrows", Place::Right(120, {0, 20, 30, 20}));
    page.increasedRankArrow = Kit::Icon(arrows, "Up", Place::Fill(), Icons::arrowUp).GetNode();
    page.decreasedRankArrow = Kit::Icon(arrows, "Down", Place::Fill(), Icons::arrowDown).GetNode();
    page.sameRankArrow = Kit::Icon(arrows, "Same", Place::Fill(), Icons::arrowRight).GetNode();
    page.increasedRankArrow->Add<Animator>(UiMotion::Bob());
    page.decreasedRankArrow->Add<Animator>(UiMotion::Bob());

    Text& score = AddValue(dialog.content, "Rating", "RATING", Icons::trophy);
    page.baseScoreValue = score;
    page.addedScoreValue = Kit::Label(*score.GetNode().Parent(), "Added", Place::Right(240, {0, 30, 30, 30}), "+0",
                                      Theme::heading, TextAlign::Right);
    page.addedScoreValue->GetNode().Add<Animator>(UiMotion::Pulse());
    // Replaces the plain green and red that the page starts with.
    page.increasedValueColor = Theme::Light(Tone::Green);
    page.decreasedValueColor = Theme::Light(Tone::Red);

    // The dialog is not closable by itself, so this button is the way out, and the page disables
    // it until the new rating shows.
    page.closeButton = Kit::TextButton(dialog.content, "Continue", Kit::Sized(Theme::button), {"CONTINUE"});
    return page;
}
