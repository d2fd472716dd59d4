// Shows its node's name in a label, after putting the name into a chosen case.
#pragma once

#include <string>

#include "engine/scene/component.h"
#include "framework/text/string_case_utility.h"

class Text;

class NameAsLabel : public Component {
public:
    enum class UpdateType { Once, Always };

    const std::string& GetText() const;
    // Renames the node.
    void SetText(std::string_view value);
    void SetCase(StringCaseUtility::StringCases textCase);

    // When not set, the first text on or below the node.
    Ref<Text> label;
    StringCaseUtility::StringCases useCase = StringCaseUtility::StringCases::Title;
    UpdateType update = UpdateType::Once;

private:
    void OnStart() override { SetText(GetText()); }
    void OnUpdate() override;

    void UpdateLabel();
};
