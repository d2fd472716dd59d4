/*
 * Uses the node's own name as the only store of the text: setting it renames the node in the
 * chosen case, then copies that name to the label.
 */
#include "framework/text/name_as_label.h"

#include "engine/scene/node.h"
#include "engine/text/text.h"

const std::string& NameAsLabel::GetText() const {
    return GetNode().Name();
}

void NameAsLabel::SetText(std::string_view value) {
    GetNode().SetName(StringCaseUtility::ConvertCase(value, useCase));
    UpdateLabel();
}

void NameAsLabel::SetCase(StringCaseUtility::StringCases textCase) {
    useCase = textCase;
    SetText(GetText());
}

void NameAsLabel::OnUpdate() {
    UpdateLabel();
    // Disabling itself ends the updates after the first one.
    if (update == UpdateType::Once) SetEnabled(false);
}

void NameAsLabel::UpdateLabel() {
    if (!label) label = GetNode().GetInChildren<Text>();
    if (label) label->SetText(GetText());
}
