/*
 * Lets one field at a time take the keystrokes and edit a string of code points. The keyboard's
 * holder is shared through the application, so starting an edit first ends the one in progress.
 * Each frame the holder passes keystrokes to Type or Press, and edits of the text go through
 * Change, which updates characters, caret and shown line before it tells listeners. ShowCaret then
 * places the caret and slides the line, using the fresh glyph layout. Build has to come first,
 * since clicks, changes and the caret use its children.
 */
#include "engine/text/input_field.h"

#include "engine/core/application.h"
#include "engine/format/utf8.h"
#include "engine/input/input.h"
#include "engine/text/shaped_text.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "engine/ui/mask.h"
#include "engine/ui/pointer_system.h"
#include "engine/ui/rect_transform.h"
#include "platform/platform.h"

namespace {

constexpr float caretWidth = 0.08f; // ems
constexpr float blinkPeriod = 1;    // seconds
constexpr float hintOpacity = 0.4f;

// The one field that has the keyboard.
struct KeyboardFocus {
    Ref<InputField> field;
};

void GiveKeyboardTo(InputField* field) {
    App().Local<KeyboardFocus>().field = field;
    App().GetPlatform().Input().SetTextInput(field != nullptr);
}

// Control characters are dropped, not replaced: a pasted "a\nb" becomes "ab". The result may be
// empty.
std::u32string OneLine(std::string_view text) {
    std::u32string characters = Utf8::Decode(text);
    std::erase_if(characters, IsControlCharacter);
    return characters;
}

} // namespace

void InputField::Build(const TextStyle& style, const Margins& padding, std::string hint) {
    Node& viewport = AddRect(GetNode(), "Viewport", Place::Fill(padding));
    const float caretThickness = caretWidth * style.size;
    viewport.Add<Mask>().margins = Margins::Sides(-caretThickness);

    const TextFlow flow{.align = TextAlign::Left};
    placeholder = AddText(viewport, "Hint", Place::Fill(), std::move(hint), style, flow);
    placeholder->SetAlpha(hintOpacity);
    // Rich text is off so that typed tags stay visible, and so that a glyph's position is also an
    // index into `characters`, which OnPointerClick and CaretX rely on.
    line = AddText(viewport, "Line", Place::Fill(), "", style, flow).SetRichText(false);
    caretImage = AddImage(line->GetNode(), "Caret", Place::Center({caretThickness, style.size}));
    caretImage->takesPointer = false;
    caretImage->SetEnabled(false);
}

std::string InputField::GetText() const {
    return Utf8::Encode(characters);
}

void InputField::SetText(std::string_view value) {
    // The caret keeps its distance from the end, and so stays put when a listener takes back the last keystroke.
    std::u32string next = OneLine(value);
    // Typing x into "1|2" gives "1x|2", one character from the end; a listener that sets "12"
    // again gets caret 2 - 1 = 1. The min gives 0 when the new text is shorter than that distance,
    // where the unsigned subtraction would wrap.
    const size_t newCaret = next.size() - std::min(next.size(), characters.size() - caret);
    Change(std::move(next), newCaret);
}

void InputField::SetReadOnly(bool value) {
    readOnly = value;
    if (readOnly) EndEdit();
}

bool InputField::IsEditing() const {
    const auto* focus = App().FindLocal<KeyboardFocus>();
    return focus && focus->field == this;
}

void InputField::BeginEdit() {
    if (IsEditing() || readOnly || !IsActiveAndEnabled() || !IsInteractable()) return;
    // The other field must end while it still holds the keyboard. Later, its EndEdit would return
    // at once and not raise onEndEdit.
    if (const Ref<InputField> other = App().Local<KeyboardFocus>().field) other->EndEdit();
    GiveKeyboardTo(this);
    MoveCaret(characters.size());
}

void InputField::EndEdit() {
    if (!IsEditing()) return;
    GiveKeyboardTo(nullptr);
    if (line) {
        caretImage->SetEnabled(false);
        line->GetRect().SetAnchoredPosition({});
    }
    onEndEdit.InvokeGuarded(GetText());
}

void InputField::OnPointerClick(const PointerEvent& event) {
    BeginEdit();
    const std::optional<Vector2> point = event.LocalPosition(line->GetNode());
    if (!IsEditing() || !point) return;

    const auto& glyphs = line->Glyphs().glyphs;
    // The caret goes before the first glyph whose middle is right of the tap, so a tap on the
    // right half of a letter puts it after that letter.
    const auto next =
        std::ranges::find_if(glyphs, [&](const auto& placed) { return placed.cell.Center().x > point->x; });
    MoveCaret(next == glyphs.end() ? characters.size() : next->glyph.position);
}

void InputField::OnDisabled() {
    EndEdit();
    Control::OnDisabled();
}

void InputField::OnUpdate() {
    if (!IsEditing()) return;
    for (const Input::Keystroke& keystroke : Input::Keystrokes()) {
        // Asked again for each keystroke, since the one before may have ended the edit: of a,
        // Return, b, the b is dropped.
        if (!IsEditing() || !IsInteractable()) break;
        if (const Key* key = std::get_if<Key>(&keystroke)) {
            Press(*key);
        } else {
            Type(std::get<std::string>(keystroke));
        }
    }
    if (!IsInteractable() || WasPressedElsewhere()) EndEdit();
    if (IsEditing()) ShowCaret();
}

bool InputField::WasPressedElsewhere() const {
    const Ref<Node>& hit = PointerSystem::Get().LastEvent().hit;
    return Input::PointerPressed() && !(hit && hit->IsInside(GetNode()));
}

void InputField::Type(std::string_view typed) {
    std::u32string added = OneLine(typed);
    // With a limit of 5 and 4 characters present, "abc" is cut to "a". The min keeps the
    // difference at 0 when SetText has put in more than the limit.
    if (characterLimit > 0) added = added.substr(0, characterLimit - std::min(characterLimit, characters.size()));
    Change(std::u32string(characters).insert(caret, added), caret + added.size());
}

void InputField::Press(Key key) {
    // At the start this equals `caret`, so Backspace erases nothing and Change returns without an
    // event. Delete at the end does the same, as erase accepts a position equal to the size.
    const size_t before = caret > 0 ? caret - 1 : 0;
    switch (key) {
        case Key::Backspace:
            return Change(std::u32string(characters).erase(before, caret - before), before);
        case Key::Delete:
            return Change(std::u32string(characters).erase(caret, 1), caret);
        case Key::Left:
            return MoveCaret(before);
        case Key::Right:
            return MoveCaret(caret + 1);
        case Key::Home:
            return MoveCaret(0);
        case Key::End:
            return MoveCaret(characters.size());
        case Key::Return:
        case Key::Escape:
            return EndEdit();
        default:
            return;
    }
}

void InputField::Change(std::u32string value, size_t newCaret) {
    if (value == characters) return;
    characters = std::move(value);
    // Comes after `characters`, because MoveCaret clamps to the new length. The event is last, so
    // that a listener calling SetText starts from a finished state.
    MoveCaret(newCaret);
    line->SetText(GetText());
    placeholder->SetEnabled(characters.empty());
    onValueChanged.InvokeGuarded(GetText());
}

void InputField::MoveCaret(size_t position) {
    caret = std::min(position, characters.size());
    blinkTime = 0;
}

float InputField::CaretX(size_t position) const {
    float x = line->GetRect().LocalRect().min.x;
    for (const PlacedGlyph& placed : line->Glyphs().glyphs) {
        // The last glyph before the position wins. With none, as at position 0, the left edge
        // stays.
        if (placed.glyph.position < position) x = placed.cell.max.x;
    }
    return x;
}

void InputField::ShowCaret() {
    blinkTime += Time::UnscaledDelta();
    caretImage->SetEnabled(Math::Repeat(blinkTime, blinkPeriod) < blinkPeriod / 2);
    caretImage->SetColor(line->GetColor());
    const float x = CaretX(caret);
    caretImage->GetRect().SetAnchoredPosition({x, 0});

    RectTransform& rect = line->GetRect();
    const Rect view = rect.LocalRect();
    // In a view from -50 to 50 with text ending at 80 this is -30, so after a deletion the line
    // slides back until its end meets the right edge. A caret at -45 then needs a slide of at
    // least -5, which shows it at the left edge. The last min keeps the line from moving right of
    // its resting place.
    const float furthest = std::min(0.0f, view.max.x - CaretX(characters.size()));
    const float slide = Math::Clamp(std::max(rect.AnchoredPosition().x, furthest), view.min.x - x, view.max.x - x);
    rect.SetAnchoredPosition({std::min(slide, 0.0f), 0});
}
