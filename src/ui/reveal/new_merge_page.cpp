/*
 * Shows one hero with its stars and then closes itself: each request sets the stars and the figure
 * before the base page opens, and showing the page starts a sequence that waits for a touch.
 */
#include "ui/reveal/new_merge_page.h"

#include "engine/input/input.h"
#include "framework/extensions/utility_extensions.h"
#include "game/cards/cards_controller.h"
#include "game/cards/unit_card.h"
#include "screens/widgets/ui_character.h"

void UIPage_NewMerge::RequestPage() {
    throw std::logic_error("The new merge page needs a hero");
}

void UIPage_NewMerge::RequestPage(const UnitAsset& unit, int starLevel) {
    willShow = false;
    UpdateStarCount(starLevel);
    SetupCharacter(unit, starLevel);
    UIPage::RequestPage();
}

void UIPage_NewMerge::UpdateStarCount(int starLevel) {
    // With starLevel 2 and three stars, indexes 0 and 1 light up and index 2 goes dark.
    for (std::size_t i = 0; i < stars.size(); ++i) stars[i]->SetActive(static_cast<int>(i) < starLevel);
}

void UIPage_NewMerge::SetupCharacter(const UnitAsset& unit, int starLevel) {
    character->HideAndUnload();
    UtilityExtensions::DestroyChildren(characterSocket);
    const UnitCard* card = Cards().GetUnitCard(unit.cardID, false);
    // The figure keeps a pointer, so the unit must outlive the page's use of it.
    character->characterAsset = &unit;
    // A hero without a card, or not yet collected, appears in skin 0.
    character->characterSkinIndex = card && card->Collected() ? card->CurrentSkinIndex() : 0;
    character->characterStarLevel = starLevel;
    character->SetLocked(LockType::None);
    character->ShowAndLoad();
}

void UIPage_NewMerge::OnShow() {
    UIPage::OnShow();
    closing = StartSequence(CloseOnTouch());
}

// Only a touch on this page counts, and the close waits until no page is stacked over it.
Sequence UIPage_NewMerge::CloseOnTouch() {
    co_await Seconds(animationLength);
    while (!(IsInfoStack() && Input::PointerHeld())) co_await NextFrame();
    while (!CanStartClosing()) co_await NextFrame();
    Close();
}
