/*
 * Shows one choice per hero and stores the selected one as the player's avatar on closing. The
 * choices are built once and kept; each opening sorts them again, refreshes their locks and marks
 * the current avatar. A press travels from the choice's button through its event to the page,
 * which moves the mark and remembers the card. The player's avatar itself changes only in Close.
 */
#include "screens/arena/select_avatar_page.h"

#include <vector>

#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "game/cards/card_asset_database.h"
#include "game/cards/card_collection_controller.h"
#include "game/cards/unit_asset.h"
#include "game/player/player_controller.h"
#include "screens/widgets/ui_character_head.h"
#include "ui/kit/controls.h"

// One hero to choose.

void UI_AvatarChoice::Initialize(GameBehaviour& parent) {
    GameBehaviour::Initialize(parent);
    selectButton->onClick.AddLazyListener(this, &UI_AvatarChoice::OnSelectionMade);
}

void UI_AvatarChoice::OnSelectionMade() {
    onSelectionMade.Invoke(cardId);
}

void UI_AvatarChoice::SetHead(const UnitAsset& unit, bool isLocked) {
    cardId = unit.cardID;
    locked = isLocked;
    // The children are copied first, because destroying nodes while walking the live list could
    // upset the walk.
    for (Node* child : std::vector<Node*>(headSocket->Children())) child->Destroy();
    // The head arrives later, so the callback reads the locked field and not the argument: a
    // SetLocked call made while it loads still takes effect. A failed load leaves the choice
    // without a head.
    head.Start(unit.InstantiateAsyncCharacterHead(*headSocket, false), *this, [this](UI_CharacterHead* loaded) {
        if (!loaded) return;
        loaded->FetchComponents();
        SetLocked(locked);
    });
}

void UI_AvatarChoice::SetLocked(bool isLocked) {
    locked = isLocked;
    if (lockIcon) lockIcon->SetActive(isLocked);
    if (UI_CharacterHead* shown = head.Get()) shown->SetLocked(isLocked);
}

void UI_AvatarChoice::SetSelected(bool isSelected) {
    selectionBox->SetActive(isSelected);
}

// The page.

void UIPage_SelectAvatar::OnInitialize() {
    UIPage::OnInitialize();
    confirmButton->onClick.AddLazyListener(this, &UIPage_SelectAvatar::Close);
    // Empties the socket of whatever it holds, so the first PreparePage starts from no choices.
    Cleanup();
}

void UIPage_SelectAvatar::RequestPage() {
    UIPage::RequestPage();
    PreparePage();
}

void UIPage_SelectAvatar::ShowModal() {
    UIPage::ShowModal();
    PreparePage();
}

// The choices must exist before they can be sorted and marked, and the list returns to its start
// once their order is settled.
void UIPage_SelectAvatar::PreparePage() {
    InitializeAvatarChoices();
    UpdateChoiceAvailability();
    SnapToTop();
}

void UIPage_SelectAvatar::InitializeAvatarChoices() {
    // Later openings reuse the choices; only Cleanup makes the next call build them again.
    if (!choices.empty()) return;
    for (const UnitAsset* unit : CardDatabase().GetAllSortedDroppableUnitAssets()) {
        if (!unit || choices.Contains(unit->cardID)) continue;
        UI_AvatarChoice& choice = choiceTemplate(*choiceSocket);
        choice.Initialize(*this);
        choice.SetHead(*unit, !CardCollection().HasCard(unit->cardID));
        choice.onSelectionMade.AddLazyListener(this, &UIPage_SelectAvatar::OnAvatarSelected);
        choices.Add(unit->cardID, choice);
    }
}

// Puts owned heroes before the others and keeps the filing order within each group. With A and C
// locked and B and D owned, A, B, C, D becomes B, D, A, C.
void UIPage_SelectAvatar::UpdateChoiceAvailability() {
    std::vector<UI_AvatarChoice*> owned;
    std::vector<UI_AvatarChoice*> others;
    for (auto& [id, choice] : choices) {
        if (!choice) continue;
        (CardCollection().HasCard(id) ? owned : others).push_back(choice.Get());
    }
    owned.insert(owned.end(), others.begin(), others.end());
    const CardID avatar = Player().Avatar();
    currentChoice = {};
    for (int place = 0; place < std::ssize(owned); ++place) {
        UI_AvatarChoice& choice = *owned[place];
        choice.GetNode().SetSiblingIndex(place);
        // The lock is read afresh because the choices outlive a visit, and a hero may have joined
        // the collection since they were built.
        choice.SetLocked(!CardCollection().HasCard(choice.cardId));
        const bool isCurrent = choice.cardId == avatar;
        choice.SetSelected(isCurrent);
        if (isCurrent) currentChoice = choice;
    }
}

void UIPage_SelectAvatar::SnapToTop() {
    // Movement is stopped first, so that a scroll still under way does not carry the list off
    // again.
    scrollRect->StopMovement();
    scrollRect->SetNormalizedPosition(AxisY, 0);
    contentRect->SetAnchoredPosition({contentRect->AnchoredPosition().x, 0});
    scrollRect->UpdatePrevData();
}

void UIPage_SelectAvatar::OnAvatarSelected(CardID card) {
    // A press on a locked hero changes nothing, and the earlier selection stays.
    if (!CardCollection().HasCard(card)) return;
    // The old mark is cleared before the new one is set, so pressing the selected hero again
    // leaves it marked.
    if (currentChoice) currentChoice->SetSelected(false);
    currentChoiceId = card;
    const Ref<UI_AvatarChoice>* chosen = choices.Find(card);
    currentChoice = chosen ? *chosen : Ref<UI_AvatarChoice>();
    if (currentChoice) currentChoice->SetSelected(true);
}

void UIPage_SelectAvatar::Close() {
    // A refused close returns before the avatar is stored, so saving and closing go together.
    if (!CanStartClosing()) return;
    // Only a hero of the collection: the grunt and the dummy count as units too.
    if (Card::IsValidUnitCard(currentChoiceId) && CardDatabase().GetUnit(currentChoiceId))
        Player().SetAvatar(currentChoiceId);
    UIPage::Close();
}

void UIPage_SelectAvatar::Cleanup() {
    for (Node* child : std::vector<Node*>(choiceSocket->Children())) child->Destroy();
    choices.clear();
    currentChoice = {};
}
