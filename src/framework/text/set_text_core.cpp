/*
 * Runs a value through overridable steps, `ValidateStringFormat`, `FormatValue`, then
 * `SetTextNoFormat`, so a subclass can replace one and keep the rest.
 */
#include "framework/text/set_text_core.h"

#include "framework/extensions/utility_extensions.h"

void SetTextCore::SetText(const FormatArgument& value) {
    ValidateStringFormat();
    SetTextFormat(value);
}

std::string SetTextCore::FormatValue(const FormatArgument& value) const {
    return Format(Culture::Device(), stringFormat, value);
}

void SetTextCore::SetTextNoFormat(const std::string&) {
    if (showOnSet) UtilityExtensions::Show(this);
}

void SetTextEvent::SetTextNoFormat(const std::string& text) {
    // First, so that with `showOnSet` the node is shown before listeners get the text.
    SetTextCore::SetTextNoFormat(text);
    onTextChange.Invoke(text);
}

void SetTextLocalized::Refuse() {
    throw std::logic_error("Localised texts are not implemented");
}
