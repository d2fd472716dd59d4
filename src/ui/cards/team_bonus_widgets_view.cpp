/*
 * Builds the two bonus widgets, the larger of which contains the smaller, and binds their parts.
 * Inner sizes are fractions of the height of the place given, so the same builders serve at
 * different sizes.
 */
#include "ui/cards/team_bonus_widgets.h"
#include "ui/kit/kit.h"

// The icon, then the amount, in a dark pill.
UI_TeamBonusText& BuildTeamBonusText(Node& parent, std::string name, const Place& place) {
    Node& well = Kit::Well(parent, std::move(name), place);
    auto& widget = well.Add<UI_TeamBonusText>();
    const float height = RectOf(well).Height();
    Node& row = Kit::Row(well, "Row", Place::Fill(), Theme::smallGap);
    widget.teamBonusIcon = Kit::Icon(row, "Icon", Kit::Sized(height * 0.8f, height * 0.8f));
    widget.teamBonusAmount =
        Kit::FitWidth(Kit::Label(row, "Amount", Kit::Sized(0, height * 0.7f), "", Theme::Outlined(height * 0.5f)));
    return widget;
}

// A head on the left, the description and the amount beside it.
UI_TeamBonus& BuildTeamBonus(Node& parent, std::string name, const Place& place) {
    Node& panel = Kit::Panel(parent, std::move(name), place, Surface::Night);
    auto& widget = panel.Add<UI_TeamBonus>();
    const float height = RectOf(panel).Height();
    Node& portrait = AddRect(panel, "Head", Place::Left(height, Margins::All(Theme::smallGap)));
    Kit::Icon(portrait, "Disc", Place::Fill(), Shapes::circle).SetColor(Theme::Light(Tone::Gold));
    // A head hangs from its middle, so the socket ends halfway down.
    widget.headSocket = Kit::Stage(portrait, "Socket", Place::Fill({0, 0, 0, height / 2 - Theme::smallGap}), 0.6f);
    // The left margin clears the portrait, which is as wide as the panel is high.
    const Margins text{height + Theme::smallGap, Theme::smallGap, Theme::gap, Theme::smallGap};
    Node& column = Kit::Column(panel, "Text", Place::Fill(text), Theme::smallGap, Anchor::left);
    // The lines in the column get an explicit width: the panel's, less the left and right margins.
    const float width = RectOf(panel).Width() - text.Total().x;
    widget.bonusName =
        Kit::Label(column, "Name", Kit::Sized(width, height * 0.35f), "", Theme::caption, TextAlign::Left);
    // At a panel height of 150 the description takes 52.5 and the bonus 60, which leaves 37.5 for
    // the margins and the gap between them.
    widget.teamBonusText = BuildTeamBonusText(column, "Bonus", Kit::Sized(width, height * 0.4f));
    return widget;
}
