// The panel in which the player arranges the units before a battle: how many stand on the field, the start button,
// and in the campaign the offer of an extra star for a video. Also the button that doubles the battle's speed.
#pragma once

#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/math/vector.h"
#include "framework/animation/animator_parameter.h"
#include "game/root/game_behaviour.h"
#include "game/run/run_state.h"
#include "ui/hud/placement_panel.h"

// Ties the controls of the preparation to the run. The panel passes its updates on to its start
// button, puts it in cooldown while an extra star is given and resets it on closing. The start
// button is also the base of the one that confirms the arena team, so a change to its showing or
// hiding reaches both panels. The speed button belongs to neither and takes its place from the run
// state.
class Animator;
class Image;
class Pawn;
class ParticleSystem;
class RectTransform;
class SetTextCore;
class SmartButton;
class UI_LegendaryBonus;
class AdPlacement;

// Two conditions work together: the latch `shown`, set once no merge is running, and ShouldHide,
// asked anew at each update.
class StartBattleButton : public GameBehaviour {
public:
    void HandleUpdate() override;

    void SetCooldown();
    void CooldownCompleted();
    // Needed on closing, or CheckShownState would find the button shown already and do nothing at
    // the next opening.
    void ResetShowState() { shown = false; }
    void CheckShownState();
    void OnMergingChanged(bool merging);
    // An override replaces the cooldown, lesson and run state checks too, so it has to repeat
    // those it needs.
    virtual void OnButtonClicked();
    void ShowHeldBack();
    void OnHeldBackClicked();

    bool ShouldHide() const;
    bool Shown() const { return shown; }
    bool HideCooldown() const { return hideCooldown; }

    Ref<Animator> animator;
    Ref<SmartButton> enabledButton;
    Ref<Image> disabledImage;
    AnimatorParameter clickParam = "Click";
    AnimatorParameter ShowingParameter = "Showing";

private:
    void OnInitialize() override;
    void OnEnabled() override;

    bool hideMerge = false;
    // Set for the length of the extra star sequence.
    bool hideCooldown = false;
    bool shown = false;
    bool isSetUp = false;
};

class UI_BattlePrep : public UnitPlacementPanel {
public:
    UI_BattlePrep() : UnitPlacementPanel(RunState::PreparingForBattle) {}

    void HandleUpdate() override;

    void UpdateHeroesPlaced(int placed, int limit, int benched) override;
    void ClickExtraStarRv();
    void HandleExtraStarRv(AdPlacement placement, bool rewarded);
    void ShowExtraStarOptions(bool show);
    // Benched ones first; all below three stars.
    std::vector<Ref<Pawn>> GetAvailableExtraStarPawns() const;
    void UpdateExtraStarCooldown(bool used);
    void Close() override;

    bool CanGiveExtraStar() const;
    bool ShouldHideExtraRVButton() const;
    bool ExtraStarAwarded() const { return extraStarAwarded; }
    bool IsRunningExtraStar() const { return extraStarRoutine.IsRunning(); }

    Ref<UI_LegendaryBonus> legendaryBonus;
    Ref<Node> buttonBackground;
    Ref<StartBattleButton> startBattleButton;
    Ref<SetTextCore> headerText;
    Ref<Node> content;
    std::string campaignHeaderText = "Position Heroes!";
    std::string eventHeaderText = "Start Challenge!";
    Ref<Node> extraStarRvContainer;
    Ref<SmartButton> extraStarRvButton;
    Ref<Node> extraStarRvButtonOffline;

private:
    void OnInitialize() override;
    void OnShowing() override;
    // Fits the offer to the new visibility without waiting for the next update.
    void OnVisibilityApplied() override { RefreshOffer(); }
    void RefreshOffer();
    Sequence _ExtraStar();
    Pawn* ChooseExtraStarPawn(std::vector<Ref<Pawn>>& pawns) const;

    SequenceHandle extraStarRoutine;
    // Set by a rewarded video and cleared in Close, so one showing gives at most one star.
    bool extraStarAwarded = false;
    // The answer found in OnShowing, which CanGiveExtraStar combines with the present one.
    bool canGiveExtraStar = false;
};

class UI_BattleSpeedButton : public GameBehaviour {
public:
    struct ButtonPositions {
        Vector3 anchoredPosition{0};
        Vector2 anchorMin{0};
        Vector2 anchorMax{0};

        void SetTransform(RectTransform& rect) const;
    };

    void OnRunStateChanged(RunState state);
    void BattlePassOnPerkStateChanged();
    void OnButtonClicked();
    void ShowButton();
    void SetPressed(bool pressed);
    void SetPositionToBattle() { battleButtonPosition.SetTransform(*buttonRectTransform); }
    void SetPositionToSetup() { setupButtonPosition.SetTransform(*buttonRectTransform); }

    ButtonPositions battleButtonPosition;
    ButtonPositions setupButtonPosition;
    Ref<ParticleSystem> particle;
    Ref<RectTransform> buttonRectTransform;
    Ref<SmartButton> button;
    Ref<Animator> animator;
    // This flag holds the button in its pressed state; the parameter after it names that state,
    // for jumping into it directly.
    AnimatorParameter pressedBoolParameter = "Pressed";
    AnimatorParameter pressedAnimationParameter = "SpeedUpButton_Pressed";

private:
    void OnInitialize() override;
    void Hide();
};
