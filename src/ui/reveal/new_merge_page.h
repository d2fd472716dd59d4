// Celebrates the first time a hero reaches two or three stars, until the player touches the screen.
#pragma once

#include <vector>

#include "ui/pages/ui_page.h"

class UI_Character;
struct UnitAsset;

class UIPage_NewMerge : public UIPage {
public:
    void RequestPage(const UnitAsset& unit, int starLevel);
    // Throws: there would be nobody to show.
    void RequestPage() override;
    void UpdateStarCount(int starLevel);
    void SetupCharacter(const UnitAsset& unit, int starLevel);

    // Set by the template.
    std::vector<Ref<Node>> stars;
    Ref<UI_Character> character;
    Ref<Node> characterSocket;
    float animationLength = 1; // seconds before a touch counts

    // Set while the page is about to be requested; tutorial steps hold back meanwhile.
    bool willShow = false;

private:
    void OnInitialize() override {}
    void OnShow() override;
    Sequence CloseOnTouch();

    SequenceHandle closing;
};

UIPage_NewMerge& BuildNewMergePage(Node& node);
