// The outlet through which the game writes a text. Callers hand it a value; the outlet formats it in its own way and
// passes it on, so the same code can feed a label or an event.
#pragma once

#include <string>

#include "engine/format/format.h"
#include "engine/scene/component.h"
#include "framework/events/typed_events.h"

class SetTextCore : public Component {
public:
    // Takes numbers, texts and whatever else `Format` does. A text goes through `stringFormat` too.
    void SetText(const FormatArgument& value);

    virtual std::string FormatValue(const FormatArgument& value) const;
    virtual void SetTextFormat(const FormatArgument& value) { SetTextNoFormat(FormatValue(value)); }
    // An override calls this first, for `showOnSet`.
    virtual void SetTextNoFormat(const std::string& text);
    virtual void ValidateStringFormat() {}
    virtual void SetColor(const Color& color) = 0;

    void OnUpdateLocalization() const { onUpdateLocalization.Invoke(); }

    // Writing a text activates the node.
    bool showOnSet = false;
    std::string stringFormat = "{0}";
    Event<> onUpdateLocalization;
};

class SetTextEvent : public SetTextCore {
public:
    void SetTextNoFormat(const std::string& text) override;
    void SetColor(const Color& color) override { onColorChange.Invoke(color); }

    StringEvent onTextChange;
    ColorEvent onColorChange;
};

// The game has one language and no translation tables, so every use of this throws. Never place it.
class SetTextLocalized : public SetTextCore {
public:
    void SetTextNoFormat(const std::string&) override { Refuse(); }
    void SetColor(const Color&) override { Refuse(); }
    void SetTerm(const std::string&) { Refuse(); }

private:
    [[noreturn]] static void Refuse();
};
