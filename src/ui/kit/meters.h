// Widgets that show an amount. Each scales to the height it is built with.
#pragma once

#include <cstdint>
#include <vector>

#include "ui/kit/controls.h"

// Beside a text, counts it towards a number, with thousands separators.
class RollingNumber : public Component {
public:
    // The first value, and any that is set while the text is hidden, shows at once.
    void SetValue(std::int64_t value);

    float duration = 0.5f; // unscaled seconds

private:
    void OnDisabled() override;

    Sequence Roll(std::int64_t from);
    void Show(std::int64_t value);

    std::optional<std::int64_t> shown;
    std::int64_t goal = 0;
    SequenceHandle rolling;
};

// Earned stars, then empty ones.
class StarRow : public Component {
public:
    void SetCount(int earned);

    std::vector<Ref<Image>> stars;
    bool showsEmpty = true;
};

namespace Kit {

struct BarParts {
    Node& node;
    Image& fill; // give it a fill amount; its end stays round
    Text& text;

    void SetTone(Tone tone) const { fill.SetSprite(Theme::Toned("bar_fill", tone)); }

    // Puts a Fillbar, IntFillbar or FloatFillbar in charge of the fill and the text.
    template <class AnyFillbar>
    AnyFillbar& AddFillbar() const {
        auto& fillbar = node.Add<AnyFillbar>();
        fillbar.fill = fill;
        fillbar.txtElement = Outlet(text);
        return fillbar;
    }
};

BarParts Bar(Node& parent, std::string name, const Place& place, Tone tone = Tone::Gold, float amount = 0,
             std::string text = {});

struct CounterParts {
    KitButton& button; // the whole counter
    Image& icon;
    Text& text;
    RollingNumber& number; // or write to the text directly
    Node& plus;            // inactive unless asked for
};

// An icon and an amount in a dark pill; 300 by 84 suits the top of the screen.
CounterParts Counter(Node& parent, std::string name, const Place& place, Sprite icon, bool withPlus = false);

StarRow& Stars(Node& parent, std::string name, const Place& place, int earned, int total = 3);

} // namespace Kit
