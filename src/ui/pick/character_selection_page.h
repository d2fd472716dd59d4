// Offers the heroes of a roll on three cards that spin like slot reels, and hands the one picked back to the roll. In
// the campaign a pair can be completed by a video that swaps the third hero, and a roll can be drawn again for a video
// or for gems. Three of a kind merge on the page and join the field as one hero of two stars.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "battle/team/character_roll_result.h"
#include "economy/ads/game_ad_controller.h"
#include "framework/animation/animator_parameter.h"
#include "game/cards/card_id.h"
#include "game/run/run_state.h"
#include "ui/pages/ui_page.h"

class RectTransform;
class SetTextCore;
class SmartButton;
class UI_StatsCard;

class UIPage_CharacterSelection : public UIPage {
public:
    // A new roll always starts from a closed page.
    void RequestPage(const CharacterRollResult& roll);
    // Throws: there would be nothing to pick from.
    void RequestPage() override;

    // The pick. A card that is not the forced one, and a pick while input is locked, are ignored.
    void ObtainCharacter(CardID id, int starLevel);
    bool CanClaimCharacter() const { return !inputLock; }
    bool FullDuplicatesRoll() const { return fullDuplicatesRoll; }

    void UpdateStarVisuals(CardID id, bool reroll) const;
    // The cards' slot sequences call these.
    void PrepareSlotFinish();
    void FinishedSlotSequence();

    // For the tutorial.
    void ForceCharacterSelection(CardID id) { cardToObtain = id; }
    Node* TryGetCharacterButton(CardID id) const;
    bool CanStartTutorial() const { return !tutorialLock; }

    void ClickRvReroll();
    void ClickRvRerollAll();
    void HandleHardCurrencyRerollAll();
    void HandleRvReroll(AdPlacement placement, bool rewarded);
    void HandleRvRerollAll(AdPlacement placement, bool rewarded);
    void HandleRvRerollFailure(AdPlacement placement, const std::string& error);

    // Sets the cooldowns of the video offers that were not taken.
    void Close() override;

    bool IsTwoOfAKind() const;
    bool IsThreeOfAKind() const;
    bool CanReroll() const { return rerollRv.CanUse() && !fullDuplicatesRoll; }
    bool CanRerollAll() const { return rerollAllRv.CanUse() && !fullDuplicatesRoll; }
    int RerollAllPrice() const;
    // Also during the moment between the request and the page counting as requested.
    bool IsActive() const { return GetNode().IsActiveSelf() || IsRequestedOrVisible(); }
    const RvData& RerollRv() const { return rerollRv; }
    const RvData& RerollAllRv() const { return rerollAllRv; }

    // Set by the template: the option cards in display order, and the offers.
    std::vector<Ref<UI_StatsCard>> buttons;
    Ref<Animator> mergeAnimator;
    AnimatorParameter merge = "Merge";
    Ref<SmartButton> rerollRvButton;
    Ref<Node> rerollRvButtonOffline;
    Ref<Node> rerollRvParticle;
    Ref<SmartButton> rerollAllRvButton;
    Ref<Node> rerollAllRvButtonOffline;
    Ref<SmartButton> rerollAllHardCurrencyButton;
    Ref<Node> rerollAllInsufficientButton;
    std::vector<Ref<SetTextCore>> rerollHardPrices;
    Ref<Node> rerollAllRvParticle;
    // The title with its line below it, and the offers, and where they stand when they keep clear of the board's frame
    // there.
    Ref<RectTransform> heading;
    Vector2 headingPosition;
    Ref<RectTransform> offers;
    Vector2 offersPosition;

    int characterUiLayer = 130;          // the sorting order of the figures on the cards
    float initialDelayForShowing = 0.1f; // seconds

private:
    void OnInitialize() override;
    void HandleUpdate() override;
    void OnShow() override;
    Sequence _Show() override;

    void OnRunStateChanged(RunState state);
    void RefreshOfferStates();
    void RefreshRerollOne();
    void RefreshRerollAll();
    void HideOffers();
    void StartVideoWait();
    void RerollAll();
    void StartThreeOfAKind();
    Sequence ThreeOfAKind();
    Sequence NoAnswerTimer();
    Sequence CloseWhenOnTop();
    // Keeps the heading between the run's progress bar and the board's frame, smaller where the screen's shape leaves
    // less room there than it needs, and the offers off the frame below.
    void FitToTheBoard();
    bool SlotAnimation() const;
    bool IsCampaign() const;

    bool inputLock = false;
    bool buttonLock = false;
    bool fullDuplicatesRoll = false;
    bool tutorialLock = false;
    bool awaitingVideo = false; // an answer that comes after the pick, or for another roll, is ignored
    int finishedSlots = 3;
    RvData rerollRv;
    RvData rerollAllRv;
    SequenceHandle rvRerollSafetyRoutine;
    CardID cardToObtain = CardID::INVALID;
    std::vector<CardUpgradeInfo> selection;
    std::optional<CardUpgradeInfo> rerollCard;
};

UIPage_CharacterSelection& BuildCharacterSelectionPage(Node& node);
