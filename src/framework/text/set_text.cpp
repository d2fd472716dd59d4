/*
 * Writes text and colour into a label found on first use: an unset target is filled from the node
 * and kept for later calls.
 */
#include "framework/text/set_text.h"

#include "engine/scene/node.h"
#include "engine/text/text.h"

void SetTextLabel::SetTextNoFormat(const std::string& text) {
    SetTextCore::SetTextNoFormat(text);
    Label().SetText(text);
}

void SetTextLabel::SetColor(const Color& color) {
    Label().SetColor(color);
}

Text& SetTextLabel::Label() {
    if (!Target()) Target() = GetNode().Require<Text>();
    return *Target();
}
