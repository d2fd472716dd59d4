/*
 * Builds the pressable widgets and drives how they answer the player. The builders add a node,
 * hang its parts below it, store those parts in the component that uses them and then apply the
 * starting state. From then on a KitButton recolours and squashes itself on state transitions, a
 * switch's look follows its toggle frame by frame, and a tab's click goes through TabBar::Select.
 * Parts are linked before the state is applied, because the colouring skips links that are still
 * empty.
 */
#include "ui/kit/controls.h"

#include "engine/math/easing.h"
#include "engine/time/time.h"
#include "engine/ui/layout_element.h"
#include "ui/kit/surfaces.h"
#include "ui/kit/ui_motion.h"

namespace {

constexpr Vector3 pressedScale{0.95f, 0.9f, 1};
constexpr float pressDuration = 0.06f;
constexpr float releaseDuration = 0.45f;
constexpr Color disabledTint{0.86f, 0.87f, 0.93f};

// Slides a switch's knob to where its toggle says, however the toggle came to be set.
class SwitchLook : public Component {
public:
    Ref<Toggle> toggle;
    Ref<Image> lit;
    Ref<RectTransform> knob;

private:
    static constexpr float slideDuration = 0.12f;

    void OnEnabled() override { Show(Goal()); }
    // Polling costs one comparison a frame while the knob is at rest. A whole slide takes 0.12 s
    // of unscaled time, so a frame of 0.03 s moves the position by 0.25.
    void OnLateUpdate() override {
        if (position != Goal()) Show(Math::MoveTowards(position, Goal(), Time::UnscaledDelta() / slideDuration));
    }

    float Goal() const { return toggle->IsOn() ? 1 : 0; }

    // The position itself moves linearly and only the knob's place is eased: at 0.25 the knob
    // stands at about 0.16 of the way, while the lit track has an alpha of 0.25.
    void Show(float value) {
        position = value;
        const Vector2 point{Math::SmoothStep(0, 1, position), 0.5f};
        knob->SetPlace(Place::At(point, {}, knob->Size()));
        lit->SetAlpha(position);
    }

    float position = 0;
};

// The shape starts without a picture and gets one when SetTone reaches ShowColors, so the piece
// has to be stored first. The button keeps only a view of that name, which must outlive it; the
// callers here pass literals.
void AddFace(KitButton& button, std::string_view piece, Tone tone) {
    button.face = Kit::Shape(*button.body, "Face", Place::Fill(), {});
    button.facePiece = piece;
    button.SetTone(tone);
}

// The icon keeps its size, and the label gives way.
void AddIconAndLabel(KitButton& button, const Place& place, const Kit::ButtonLook& look, float typeSize) {
    auto& row = AddRect<HorizontalLayout>(*button.body, "Line", place, 0.2f * typeSize);
    row.sizing = {ChildSize::Preferred, ChildSize::Own};
    if (look.icon) {
        const Vector2 size(1.4f * typeSize);
        button.icon = Kit::Icon(row.GetNode(), "Icon", Kit::Sized(size), look.icon);
        button.icon->GetNode().Add<LayoutElement>().SetMin(size).SetPreferred(size);
    }
    button.label =
        Kit::Label(row.GetNode(), "Label", Kit::Sized(0, 1.5f * typeSize), look.label, Theme::Outlined(typeSize));
}

} // namespace

void KitButton::SetTone(Tone value) {
    tone = value;
    ShowColors();
}

// Works with whatever parts the button has. Being unusable never overwrites the stored tone, so
// the button gets its own colour back once it can be pressed again.
void KitButton::ShowColors() {
    const bool usable = IsInteractable();
    if (face) face->SetSprite(Theme::Toned(facePiece, usable ? tone : Tone::Grey));
    if (icon) icon->effects.desaturation = usable ? 0 : 1;
    for (const Ref<Text>& text : {label, caption}) {
        if (text) text->tint = usable ? Theme::white : disabledTint;
    }
    if (dim) dim->SetActive(!usable);
}

void KitButton::DoStateTransition(ControlState state, bool instant) {
    SmartButton::DoStateTransition(state, instant);
    // A transition can arrive before Pressable has assigned the body, and then there is nothing to
    // colour or move.
    if (!body) return;
    // Colours come before the early return below, since a button can become usable or unusable
    // without any change in whether it looks pressed.
    ShowColors();

    const bool pressed = state == ControlState::Pressed;
    // The new look is recorded even when nothing moves. A change between two unpressed states
    // stops here, so it neither restarts the spring nor cuts it short.
    if (std::exchange(looksPressed, pressed) == pressed && !instant) return;
    motion.Stop();
    if (instant) {
        body->SetLocalScale(1);
    } else {
        motion = StartSequence(ScaleBody(pressed));
    }
}

// A press starts from the current scale, so pressing again while the body still springs does not
// make it jump. Unscaled time keeps this moving while the game's time is slowed or stopped.
Sequence KitButton::ScaleBody(bool pressed) {
    // The spring starts from fully pressed, so that the quickest tap shows too.
    const Vector3 from = pressed ? body->LocalScale() : pressedScale;
    const Vector3 to = pressed ? pressedScale : Vector3(1);
    const float duration = pressed ? pressDuration : releaseDuration;
    for (float time = 0; time < duration; time += Time::UnscaledDelta()) {
        const float progress = Math::Eased(pressed ? Ease::Out : Ease::OutElastic, time / duration);
        // The elastic ease passes 1 on its way, and a clamped blend would flatten that overshoot.
        // On release, a progress of 1.1 takes the height from 0.9 to 1.01.
        body->SetLocalScale(Math::LerpUnclamped(from, to, progress));
        co_await NextFrame();
    }
    // The loop ends without showing a progress of 1, so the exact end is set here.
    body->SetLocalScale(to);
}

// The index is stored before the event goes out, so a listener that selects the same tab again
// returns at once. It is not checked against the tabs: one that matches none turns every face off
// and is still announced. Each tab needs a face and a label by now.
void TabBar::Select(int index) {
    if (std::exchange(selected, index) == index) return;
    for (int i = 0; i < std::ssize(tabs); ++i) {
        tabs[i]->face->SetEnabled(i == index);
        tabs[i]->label->SetColor(i == index ? Theme::white : Theme::mist);
    }
    onSelected.InvokeGuarded(index);
}

KitButton& Kit::Pressable(Node& parent, std::string name, const Place& place) {
    auto& button = AddRect<KitButton>(parent, std::move(name), place);
    button.body = AddRect(button.GetNode(), "Body");
    return button;
}

// Everything follows from the height, so the place must give one at once. At 150 the scale is 1
// and the type size 62; a caption brings the type down to 49.5. The corner scale stops at 0.4 for
// heights of 60 and less, and at 1.15 from 172.5 up.
KitButton& Kit::TextButton(Node& parent, std::string name, const Place& place, ButtonLook look) {
    KitButton& button = Pressable(parent, std::move(name), place);
    const float height = RectOf(button).Height();
    const float scale = Math::Clamp(height / 150, 0.4f, 1.15f);
    AddFace(button, "button", look.tone);
    button.face->SetSliceScale(scale);

    Margins margins{26 * scale, 6 * scale, 26 * scale, 22 * scale};
    float typeSize = 0.3f * height + 17;
    if (!look.caption.empty()) {
        const float captionHeight = 0.27f * height;
        margins.top += 0.06f * height;
        button.caption = Label(*button.body, "Caption", Place::Top(captionHeight, margins), look.caption,
                               Theme::Outlined(0.22f * height));
        // Only 0.8 of the caption's height is set aside, so the label's area overlaps the lowest
        // fifth of it. At a height of 150 that is 32.4 of 40.5 units.
        margins.top += 0.8f * captionHeight;
        typeSize = 0.33f * height;
    }
    AddIconAndLabel(button, Place::Fill(margins), look, typeSize);
    // AddFace has already set the tone, but the label, icon and caption were not all linked then.
    // This second call gives them their state too.
    button.SetTone(look.tone);
    return button;
}

KitButton& Kit::RoundButton(Node& parent, std::string name, const Place& place, Sprite icon, Tone tone) {
    KitButton& button = Pressable(parent, std::move(name), place);
    AddFace(button, "round_button", tone);
    // The icon spans 0.24 to 0.84 of the height, which puts its centre at 0.54 instead of the
    // middle.
    button.icon = Icon(*button.body, "Icon", Place::Span({0.2f, 0.24f}, {0.8f, 0.84f}), std::move(icon));
    button.SetTone(tone);
    return button;
}

KitButton& Kit::CloseButton(Node& parent) {
    const Place corner = Place::Around(Anchor::topRight, {-30, -30}, Theme::roundButton);
    KitButton& button = RoundButton(parent, "Close", corner, Icons::close, Tone::Red);
    button.soundOnClick = AudioSampleID::UI_ButtonClick_Close;
    // Without this, a parent that is a row, column or grid would position the button like its
    // other children and take it out of the corner.
    Unmanaged(button.GetNode());
    return button;
}

SmartButton& Kit::TapArea(Node& parent, std::string name, const Place& place) {
    return AddRect<SmartButton>(parent, std::move(name), place);
}

// The toggle gets its value before the look exists, so the knob first appears at the right end
// instead of sliding there. At a height of 88 the knob is 88 across and the track's margin is
// 5.28.
SmartToggle& Kit::Switch(Node& parent, std::string name, const Place& place, bool isOn) {
    auto& toggle = AddRect<SmartToggle>(parent, std::move(name), place);
    toggle.SetIsOnWithoutNotify(isOn);
    Node& node = toggle.GetNode();
    const float height = RectOf(node).Height();

    const Place track = Place::Fill(Margins::Sides(0, 0.06f * height));
    Tag(node, "Track", track, "", Tone::Night);
    // The look reads its links when it is enabled, which outside a template is at once.
    Instantiate(
        [&](Node& slider) {
            slider.SetName("Slider");
            RectOf(slider).SetPlace(Place::Fill());
            auto& look = slider.Add<SwitchLook>();
            look.toggle = toggle;
            look.lit = Tag(slider, "Lit", track, "", Tone::Green).image;
            look.knob = Icon(slider, "Knob", Sized(height, height), Sprite("ui/shapes/knob")).GetRect();
        },
        &node);
    return toggle;
}

SmartToggle& Kit::CheckBox(Node& parent, std::string name, const Place& place, bool isOn) {
    auto& toggle = AddRect<SmartToggle>(parent, std::move(name), place);
    Node& node = toggle.GetNode();
    toggle.targetGraphic = Shape(node, "Box", Place::Fill(), Sprite("ui/shapes/field"));

    Image& tick = Icon(node, "Tick", Place::Span({0.02f, 0.04f}, {1.12f, 1.14f}), Icons::tick);
    tick.SetColor(Theme::Light(Tone::Green));
    toggle.checkMark = tick.GetNode();
    toggle.checkMark->Add<Animator>(UiMotion::Bump());
    // Set after the check mark is linked, so that the toggle has its mark when the state arrives,
    // and without telling listeners.
    toggle.SetIsOnWithoutNotify(isOn);
    return toggle;
}

// The tabs share the width equally: with four labels each takes 0.25, and the third spans 0.5 to
// 0.75.
TabBar& Kit::Tabs(Node& parent, std::string name, const Place& place, const std::vector<std::string>& labels) {
    Node& node = Inset(parent, std::move(name), place, Surface::Night);
    auto& bar = node.Add<TabBar>();
    const float share = 1 / static_cast<float>(labels.size());
    for (int i = 0; i < std::ssize(labels); ++i) {
        const float left = share * static_cast<float>(i);
        KitButton& tab = Pressable(node, labels[i], Place::Span({left, 0}, {left + share, 1}));
        AddFace(tab, "plate", Tone::Blue);
        tab.label = Label(*tab.body, "Label", Place::Fill(Margins::Sides(Theme::gap)), labels[i]);
        tab.core.delayInteraction = 0;
        // The index is captured by value, because the loop variable is gone by the time of a
        // click. The bar is captured by reference and also passed as the listener's owner.
        tab.onClick.AddListener(&bar, [&bar, i] { bar.Select(i); });
        bar.tabs.emplace_back(tab);
    }
    // Has to follow the loop, since Select recolours the tabs already in the list. It passes the
    // check for a new choice because the selection starts at -1, and no caller can have subscribed
    // yet to hear of it.
    bar.Select(0);
    return bar;
}

InputField& Kit::InputBox(Node& parent, std::string name, const Place& place, std::string hint) {
    Node& node = AddImage(parent, std::move(name), place, Sprite("ui/shapes/field")).GetNode();
    auto& field = node.Add<InputField>();
    field.Build(Theme::Tinted(Theme::inkBody, Theme::ink), {32, 8, 32, 0}, std::move(hint));
    return field;
}
