// What the player presses. A control scales its type and its corners to the height it is built with.
#pragma once

#include <vector>

#include "engine/text/input_field.h"
#include "ui/kit/basics.h"
#include "ui/kit/smart_controls.h"

// A button whose body squashes under the finger and springs back. The node itself stays still, so it is free to be
// animated. While it is not interactable it is grey.
class KitButton : public SmartButton {
public:
    void SetTone(Tone value);

    // Add what should move with the press here.
    Ref<Node> body;

    // Each is none where the button was built without it.
    Ref<Image> face;
    Ref<Image> icon;
    Ref<Text> label;
    Ref<Text> caption;
    // Shown over the body while the button cannot be pressed, for a look that has no face or icon to grey.
    Ref<Node> dim;

    std::string_view facePiece; // of the theme's toned art

protected:
    void DoStateTransition(ControlState state, bool instant) override;

private:
    void ShowColors();
    Sequence ScaleBody(bool pressed);

    Tone tone = Tone::Green;
    bool looksPressed = false;
    SequenceHandle motion;
};

// Buttons side by side, of which one is chosen.
class TabBar : public Component {
public:
    int Selected() const { return selected; }
    // Raises `onSelected` when the choice is new.
    void Select(int index);

    std::vector<Ref<KitButton>> tabs;
    Event<int> onSelected;

private:
    int selected = -1;
};

namespace Kit {

struct ButtonLook {
    std::string label; // a price is a label too: "<sprite=1> 80"
    Tone tone = Tone::Green;
    Sprite icon;         // before the label
    std::string caption; // a small line above the label
};

// With a lip. It has a label even when that starts empty.
KitButton& TextButton(Node& parent, std::string name, const Place& place, ButtonLook look);
KitButton& RoundButton(Node& parent, std::string name, const Place& place, Sprite icon, Tone tone = Tone::Blue);

// The red cross on its parent's top right corner, named "Close".
KitButton& CloseButton(Node& parent);

// A button with an empty body, for a card, a tile or a bare icon.
KitButton& Pressable(Node& parent, std::string name, const Place& place);

// Invisible and still: "tap anywhere", or the outside of a dialog.
SmartButton& TapArea(Node& parent, std::string name, const Place& place = Place::Fill());

// A sliding switch; 180 by 88 suits a row of settings.
SmartToggle& Switch(Node& parent, std::string name, const Place& place, bool isOn = false);
SmartToggle& CheckBox(Node& parent, std::string name, const Place& place, bool isOn = false);

// The first is chosen. Each tab's node is named after its label.
TabBar& Tabs(Node& parent, std::string name, const Place& place, const std::vector<std::string>& labels);

InputField& InputBox(Node& parent, std::string name, const Place& place, std::string hint = {});

} // namespace Kit
