// One line of text that the player can edit. A tap starts the edit and places the caret; Return, Escape or a press
// anywhere else ends it. A line longer than the field slides to keep the caret in view.
#pragma once

#include <string>
#include <string_view>

#include "engine/text/text_style.h"
#include "engine/ui/control.h"
#include "engine/ui/place.h"

class Image;
class Text;
enum class Key;

class InputField : public Control {
public:
    // Adds the children that show the line, the caret and the hint of an empty field. Call it once.
    void Build(const TextStyle& style, const Margins& padding, std::string hint = {});

    std::string GetText() const;
    // Raises `onValueChanged` when the text is new. A listener may call it to correct what was typed.
    void SetText(std::string_view value);

    // For its colour.
    Text& TextComponent() const { return *line; }

    bool IsReadOnly() const { return readOnly; }
    void SetReadOnly(bool value);

    bool IsEditing() const;
    void BeginEdit();
    void EndEdit();

    void OnPointerClick(const PointerEvent& event) override;

    // In characters; 0 is none. It limits typing only.
    size_t characterLimit = 0;

    Event<std::string> onValueChanged;
    Event<std::string> onEndEdit;

protected:
    void OnDisabled() override;

private:
    void OnUpdate() override;

    bool WasPressedElsewhere() const;
    void Type(std::string_view typed);
    void Press(Key key);
    void Change(std::u32string value, size_t newCaret);
    void MoveCaret(size_t position);
    float CaretX(size_t position) const;
    void ShowCaret();

    Ref<Text> line;
    Ref<Text> placeholder;
    Ref<Image> caretImage;
    std::u32string characters;
    size_t caret = 0;
    float blinkTime = 0;
    bool readOnly = false;
};
