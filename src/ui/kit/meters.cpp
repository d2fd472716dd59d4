/*
 * Builds bars, counters and star rows, and keeps the amounts they show up to date. The builders
 * derive the sizes of the parts from the height of the node they have just added, then hand back
 * what a caller needs to change the amount later. A bar's fill redraws from its fill amount, while
 * a RollingNumber writes to the text on its own node, through a sequence when it is visible.
 */
#include "ui/kit/meters.h"

#include "engine/format/format.h"
#include "engine/math/easing.h"
#include "engine/render/draw_list.h"
#include "engine/time/time.h"
#include "ui/kit/surfaces.h"

namespace {

// A pill that grows with the fill amount, where a plain image would be cut off square.
class RoundFill : public Image {
public:
    void Draw(DrawList& list, const Paint& paint) override {
        const Rect& whole = GetRect().LocalRect();
        const float width = whole.Width() * FillAmount();
        // Also keeps the divisions below away from an empty rectangle.
        if (width <= 0 || whole.IsEmpty()) return;

        // Below the width of its two round ends it is cut after all.
        const Rect pill = Rect::FromSize(whole.min, {std::max(width, whole.Height()), whole.Height()});
        // The mesh is kept between draws, so the last shape has to go first. In a bar of 200 by
        // 20, a fill of 0.5 draws a whole pill 100 wide; a fill of 0.05 takes a pill 20 wide and
        // shows the left half of it.
        quads.Clear();
        SpriteGeometry::AddLinearFill(quads, GetSprite(), pill, width / pill.Width(), FillOrigin::Left,
                                      whole.Height() / GetSprite().Size().y);
        Paint textured = paint;
        textured.texture = GetSprite().GetTexture();
        list.Draw(quads, GetNode().WorldMatrix(), textured);
    }

private:
    Mesh quads;
};

} // namespace

// Setting the current goal again leaves a running roll alone. A new goal continues from the number
// on show: at 60 on the way to 100, a value of 200 rolls from 60 to 200. The goal is stored first
// because Roll reads it.
void RollingNumber::SetValue(std::int64_t value) {
    if (shown && value == goal) return;
    goal = value;
    rolling.Stop();
    if (shown && IsActiveAndEnabled()) {
        rolling = StartSequence(Roll(*shown));
    } else {
        Show(goal);
    }
}

void RollingNumber::OnDisabled() {
    // A number hidden halfway jumps to its goal, so it does not come back with a stale amount.
    if (shown) Show(goal);
}

Sequence RollingNumber::Roll(std::int64_t from) {
    const double distance = static_cast<double>(goal) - static_cast<double>(from);
    for (float time = 0; time < duration; time += Time::UnscaledDelta()) {
        const double progress = Math::Eased(Ease::Out, time / duration);
        Show(Math::TruncateToInt<std::int64_t>(static_cast<double>(from) + distance * progress));
        co_await NextFrame();
    }
    // Truncation and doubles make the steps inexact, so the goal itself is written last. With a
    // duration of 0 this is the only step.
    Show(goal);
}

void RollingNumber::Show(std::int64_t value) {
    shown = value;
    GetNode().Require<Text>().SetText(Format("{0:N0}", value));
}

// Counts outside the range need no clamping: below zero no star is lit, and above the total all
// are. A change to `showsEmpty` takes effect at the next call.
void StarRow::SetCount(int earned) {
    for (int i = 0; i < std::ssize(stars); ++i) {
        stars[i]->SetSprite(i < earned ? Icons::star : Icons::starEmpty);
        stars[i]->GetNode().SetActive(i < earned || showsEmpty);
    }
}

Kit::BarParts Kit::Bar(Node& parent, std::string name, const Place& place, Tone tone, float amount, std::string text) {
    Node& node = Well(parent, std::move(name), place);
    const float height = RectOf(node).Height();
    auto& fill = AddRect<RoundFill>(node, "Fill", Place::Fill(0.11f * height));
    fill.takesPointer = false;
    fill.SetFillAmount(amount);

    // The first term rules in low bars and the second in tall ones: a height of 40 gives 29.6, and
    // 84 gives 49.6.
    const float typeSize = std::min(0.74f * height, 0.4f * height + 16);
    Text& label =
        Label(node, "Text", Place::Fill(Margins::Sides(height / 3)), std::move(text), Theme::Outlined(typeSize));
    const BarParts bar{node, fill, label};
    // The fill has no sprite until this call, and its drawing needs the sprite's size.
    bar.SetTone(tone);
    return bar;
}

Kit::CounterParts Kit::Counter(Node& parent, std::string name, const Place& place, Sprite icon, bool withPlus) {
    KitButton& button = Pressable(parent, std::move(name), place);
    Node& body = *button.body;
    const float height = RectOf(button).Height();
    Well(body, "Well", Place::Fill({.left = 0.2f * height}));

    // Room for the plus is fixed here. At a height of 84 the right margin is 79.8 with it and 29.4
    // without, and activating the plus later does not move the text.
    const Margins margins{.left = 1.1f * height, .right = (withPlus ? 0.95f : 0.35f) * height};
    Text& text = Label(body, "Amount", Place::Fill(margins), "", {.size = 0.6f * height});
    Image& picture =
        Icon(body, "Icon", Place::Around(Anchor::left, {0.5f * height, 0}, Vector2(1.2f * height)), std::move(icon));

    const Place end = Place::Around(Anchor::right, {-0.5f * height, 0}, Vector2(0.8f * height));
    Node& plus = Shape(body, "Plus", end, Theme::Toned("disc", Tone::Green)).GetNode();
    Icon(plus, "Icon", Place::Fill(0.14f * height), Icons::plus);
    plus.SetActive(withPlus);
    return {button, picture, text, text.GetNode().Add<RollingNumber>(), plus};
}

StarRow& Kit::Stars(Node& parent, std::string name, const Place& place, int earned, int total) {
    Node& node = Row(parent, std::move(name), place, 0);
    auto& row = node.Add<StarRow>();
    const Place square = Sized(Vector2(RectOf(node).Height()));
    for (int i = 1; i <= total; ++i) row.stars.emplace_back(Icon(node, "Star" + std::to_string(i), square));
    row.SetCount(earned);
    return row;
}
