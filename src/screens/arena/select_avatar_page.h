// The choice of the hero whose head stands for the player on the leaderboard. Owned heroes come first; the others
// show locked and cannot be chosen. The choice is kept when the page closes.
#pragma once

#include <functional>

#include "engine/records/ordered_dictionary.h"
#include "framework/assets/latest_load.h"
#include "game/cards/card_id.h"
#include "ui/pages/ui_page.h"

class KitButton;
class RectTransform;
class ScrollView;
class UI_CharacterHead;
struct UnitAsset;

class UI_AvatarChoice : public GameBehaviour {
public:
    void Initialize(GameBehaviour& parent) override;
    void SetHead(const UnitAsset& unit, bool isLocked);
    // Nothing until the head has arrived; it takes the look then.
    void SetLocked(bool isLocked);
    void SetSelected(bool isSelected);
    void OnSelectionMade();

    Ref<KitButton> selectButton;
    Ref<Node> headSocket;
    Ref<Node> selectionBox;
    Ref<Node> lockIcon; // may be none
    Event<CardID> onSelectionMade;
    CardID cardId = CardID::INVALID;
    LatestLoad<UI_CharacterHead> head;

private:
    bool locked = false;
};

class UIPage_SelectAvatar : public UIPage {
public:
    void RequestPage() override;
    void ShowModal() override;
    void PreparePage();
    void InitializeAvatarChoices();
    void UpdateChoiceAvailability();
    void SnapToTop();
    void OnAvatarSelected(CardID card);
    void Close() override;
    void Cleanup();

    // Adds one choice under the socket and answers it.
    std::function<UI_AvatarChoice&(Node& socket)> choiceTemplate;
    Ref<Node> choiceSocket;
    Ref<KitButton> confirmButton;
    Ref<ScrollView> scrollRect;
    Ref<RectTransform> contentRect;
    OrderedDictionary<CardID, Ref<UI_AvatarChoice>> choices; // in filing order
    Ref<UI_AvatarChoice> currentChoice;
    CardID currentChoiceId = CardID::INVALID; // none chosen yet

private:
    void OnInitialize() override;
};

UIPage_SelectAvatar& BuildSelectAvatarPage(Node& node);
