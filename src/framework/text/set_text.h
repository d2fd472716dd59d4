// The outlets that write into a `Text`. Left without one, they take the text on their own node.
#pragma once

#include "framework/text/set_text_core.h"

class Text;

class SetTextLabel : public SetTextCore {
public:
    void SetTextNoFormat(const std::string& text) override;
    void SetColor(const Color& color) override;

    // Throws when there is none.
    Text& Label();

private:
    virtual Ref<Text>& Target() = 0;
};

// One kind of text serves plain and marked-up labels, so these two differ only in name.
class SetTextUI : public SetTextLabel {
public:
    Ref<Text> textUI;

private:
    Ref<Text>& Target() override { return textUI; }
};

class SetTextRich : public SetTextLabel {
public:
    Ref<Text> textMesh;

private:
    Ref<Text>& Target() override { return textMesh; }
};
