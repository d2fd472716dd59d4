/*
 * Runs the start button, the extra star offer and the double speed switch. OnShowing settles
 * whether a star may be offered; each update then refreshes the start button, the backdrop and the
 * offer. A rewarded video starts a sequence that moves a highlight over the pawns, upgrades one
 * and keeps the start button in cooldown until the upgrade ends. Close books the outcome with the
 * ad controller and clears the award for the next time. The speed button stands apart and follows
 * the run state.
 */
#include "ui/hud/battle_prep.h"

#include <algorithm>

#include "battle/input/input_system.h"
#include "battle/merging/merge_controller.h"
#include "battle/units/pawn.h"
#include "battle/units/pawns_controller.h"
#include "battle/world/world_controller.h"
#include "economy/ads/game_ad_controller.h"
#include "economy/ads/game_ad_settings.h"
#include "economy/battle_pass/battle_pass_controller.h"
#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "framework/animation/animator_extension.h"
#include "framework/extensions/random_extensions.h"
#include "framework/text/set_text_core.h"
#include "game/analytics/game_analytics.h"
#include "game/audio/audio_service.h"
#include "game/player/player_controller.h"
#include "game/run/game_mode_controller.h"
#include "modes/campaign/campaign_game_mode.h"
#include "modes/framework/game_mode.h"
#include "modes/framework/world_data.h"
#include "tutorial/tutorial_controller.h"
#include "ui/hud/ui_hud.h"
#include "ui/kit/smart_controls.h"

void StartBattleButton::OnInitialize() {
    // The handler is virtual, so a call through this pointer reaches a subclass's override, as
    // with the button that confirms the arena team.
    enabledButton->onClick.AddListener(this, &StartBattleButton::OnButtonClicked);
    enabledButton->onRefusedClick.AddListener(this, &StartBattleButton::OnHeldBackClicked);
    World().merge->OnMergingChanged.AddListener(this, &StartBattleButton::OnMergingChanged);
    Tutorial().onTutorialChanged.AddLazyListener(this, &StartBattleButton::ShowHeldBack);
    ShowHeldBack();
    hideMerge = World().merge->Merging();
    CheckShownState();
    isSetUp = true;
}

void StartBattleButton::OnEnabled() {
    // Before OnInitialize has ended there is nothing to refresh, and it makes the same check
    // itself.
    if (!isSetUp) return;
    hideMerge = World().merge->Merging();
    CheckShownState();
    // CheckShownState skips a button that is already shown, so the animator's flag is set again
    // here.
    if (shown) AnimatorExtension::SetBool(animator, ShowingParameter, true);
}

// A lesson that has the board arranged first holds the battle back: the button looks idle like the other held-back
// controls, as no shade covers it.
void StartBattleButton::ShowHeldBack() {
    enabledButton->SetInteractable(!Tutorial().IsTutorialBlockingElement(Element::StartBattleButton));
}

// Greyed, the button still answers a tap with its click, and no more, as it does whenever a lesson holds it back.
void StartBattleButton::OnHeldBackClicked() {
    if (Tutorial().IsTutorialBlockingElement(Element::StartBattleButton)) OnButtonClicked();
}

// True while no unit stands on the field or an extra star is being given. The latter also makes
// OnButtonClicked refuse taps.
bool StartBattleButton::ShouldHide() const {
    return World().pawns->FieldEmpty() || hideCooldown;
}

// Works as a latch: once shown, the button stays so until ResetShowState, even if a merge begins
// later. An inactive node or a running merge leaves it unset, so OnEnabled and OnMergingChanged
// ask again.
void StartBattleButton::CheckShownState() {
    if (!GetNode().IsActiveInHierarchy() || shown || hideMerge) return;
    AnimatorExtension::SetBool(animator, ShowingParameter, true);
    shown = true;
}

void StartBattleButton::OnMergingChanged(bool merging) {
    hideMerge = merging;
    CheckShownState();
}

void StartBattleButton::SetCooldown() {
    hideCooldown = true;
    CheckShownState();
}

void StartBattleButton::CooldownCompleted() {
    hideCooldown = false;
    CheckShownState();
}

void StartBattleButton::HandleUpdate() {
    const bool hide = ShouldHide();
    enabledButton->GetNode().SetActive(shown && !hide);
    disabledImage->GetNode().SetActive(!shown && hide);
}

void StartBattleButton::OnButtonClicked() {
    if (hideCooldown) return;
    AnimatorExtension::SetTrigger(animator, clickParam);
    if (Tutorial().IsTutorialBlockingElement(Element::StartBattleButton)) return;
    if (GameMode().RunState() != RunState::PreparingForBattle) {
        return Log::Warning("Start battle button was clicked while game state was not PreparingForBattle");
    }
    World().StartBattle();
}

void UI_BattlePrep::OnInitialize() {
    startBattleButton->Initialize(*this);
    legendaryBonus->Initialize(*this);
    extraStarRvButton->onClick.AddListener(this, &UI_BattlePrep::ClickExtraStarRv);
    FollowTheRun();
}

// Decided once per showing, so the offer event is sent at most once each time. Either the enemy's
// advantage or the battle count that Close keeps can open the offer, and GameAds must agree as
// well. Without an active mode the advantage counts as 0.
void UI_BattlePrep::OnShowing() {
    const float advantage = GameMode().ActiveGameMode() ? GameMode().ActiveGameMode()->EnemyAdvantage() : 0;
    const bool offered =
        GameAds().Settings().extraStar.CanGiveExtraStar(advantage) || GameAds().ExtraStarBattleCountPassed();
    canGiveExtraStar = offered && GameAds().CanGiveExtraStar();
    if (canGiveExtraStar) GameAnalytics().StandardEvents().SendAdOfferedEvent(GameAdPlacement::ExtraStar);
}

void UI_BattlePrep::UpdateHeroesPlaced(int placed, int limit, int benched) {
    const bool inEvent = GameMode().EventActive();
    headerText->SetText(inEvent ? eventHeaderText : campaignHeaderText);
    content->SetActive(!inEvent);
    UnitPlacementPanel::UpdateHeroesPlaced(placed, limit, benched);
    emptyFieldText->SetActive(World().pawns->FieldEmpty());
}

void UI_BattlePrep::HandleUpdate() {
    startBattleButton->HandleUpdate();
    buttonBackground->SetActive(!(ShouldHideExtraRVButton() && startBattleButton->ShouldHide()));
    RefreshOffer();
}

// The member holds the answer from OnShowing, while GameAds is asked anew. The offer can therefore
// vanish during a showing, but cannot arise after OnShowing said no.
bool UI_BattlePrep::CanGiveExtraStar() const {
    return !extraStarAwarded && GameAds().CanGiveExtraStar() && canGiveExtraStar;
}

bool UI_BattlePrep::ShouldHideExtraRVButton() const {
    return !CanGiveExtraStar() || !World().pawns->CanUpgradeUnits();
}

void UI_BattlePrep::RefreshOffer() {
    // Returning here leaves the marks on the pawns as they are; after an award, _ExtraStar takes
    // them off itself.
    if (ShouldHideExtraRVButton()) {
        extraStarRvContainer->SetActive(false);
        return;
    }
    extraStarRvContainer->SetActive(true);
    const bool visible = GetNode().IsActiveSelf() && visibleForGameState && visibleForTutorial;
    ShowExtraStarOptions(visible);
}

void UI_BattlePrep::ShowExtraStarOptions(bool show) {
    const bool online = HasInternet();
    extraStarRvButton->GetNode().SetActive(show && online);
    extraStarRvButtonOffline->SetActive(show && !online);
    for (const Ref<Pawn>& pawn : GetAvailableExtraStarPawns()) pawn->ShowExtraStar(show);
}

std::vector<Ref<Pawn>> UI_BattlePrep::GetAvailableExtraStarPawns() const {
    std::vector<Ref<Pawn>> pawns;
    const PawnsController& roster = *World().pawns;
    for (const PawnList* list : {&roster.BenchedPlayerPawns(), &roster.ActivePlayerPawns()}) {
        for (const Ref<Pawn>& pawn : *list) {
            if (pawn && pawn->StarLevel() < Pawn::maxStarLevel) pawns.push_back(pawn);
        }
    }
    return pawns;
}

void UI_BattlePrep::ClickExtraStarRv() {
    if (InputSystem().IsDragging() || !CanGiveExtraStar()) return;
    GameAds().StartExtraStarRv({this, &UI_BattlePrep::HandleExtraStarRv});
}

// The award is noted before the sequence starts, so the next refresh removes the offer. A second
// reward during the sequence is dropped.
void UI_BattlePrep::HandleExtraStarRv(AdPlacement, bool rewarded) {
    if (!rewarded || extraStarRoutine.IsRunning()) return;
    extraStarAwarded = true;
    extraStarRoutine = StartSequence(_ExtraStar());
}

// The list must not be empty, as at() would throw. Two-star pawns are used when the settings allow
// it and there are some, or when no one-star pawn is left. With one, two and two stars and
// twoStarPick false, the one-star pawn is certain.
Pawn* UI_BattlePrep::ChooseExtraStarPawn(std::vector<Ref<Pawn>>& pawns) const {
    std::vector<Ref<Pawn>> oneStar;
    std::vector<Ref<Pawn>> twoStar;
    for (const Ref<Pawn>& pawn : pawns) (pawn->StarLevel() == 1 ? oneStar : twoStar).push_back(pawn);
    const float advantage = GameMode().ActiveGameMode() ? GameMode().ActiveGameMode()->EnemyAdvantage() : 0;
    const bool twoStarPick = GameAds().Settings().extraStar.CanSelectTwoStarPawn(advantage);
    const std::vector<Ref<Pawn>>& from = (twoStarPick && !twoStar.empty()) || oneStar.empty() ? twoStar : oneStar;
    return from.at(Random::Range(0, static_cast<int>(from.size()))).Get();
}

Sequence UI_BattlePrep::_ExtraStar() {
    Audio().Play(AudioSampleID::UI_ExtraStar);
    // From here the start button is hidden and refuses taps, so each way out of the sequence has
    // to call CooldownCompleted.
    startBattleButton->SetCooldown();

    std::vector<Ref<Pawn>> pawns = GetAvailableExtraStarPawns();
    if (pawns.empty()) {
        Log::Warning("No available pawns to upgrade");
        startBattleButton->CooldownCompleted();
        co_return;
    }
    Ref<Pawn> chosen = *ChooseExtraStarPawn(pawns);
    std::erase(pawns, chosen);
    RandomExtensions::Shuffle(pawns);
    // The highlight below ends at index 0, so the chosen pawn goes first, and the shuffle varies
    // only the others.
    pawns.insert(pawns.begin(), chosen);

    const auto& art = ArtSettings().ads->extraStar;
    const int count = static_cast<int>(pawns.size());
    const int total = art.minimumSteps + Random::Range(0, count);
    Ref<Pawn> highlighted;
    // Counts down so that the last stop is pawns[0]. With 3 pawns and a total of 7, the indices
    // are 1, 0, 2, 1, 0, 2, 1, 0: eight stops. The curve is read at 1/7 on the first and 8/7 on
    // the last.
    for (int c = total; c >= 0; --c) {
        if (highlighted) highlighted->ShowExtraStarSelection(false);
        highlighted = pawns[c % count];
        if (highlighted) highlighted->ShowExtraStarSelection(true);
        co_await Seconds(art.speedCurve.Evaluate(1 - static_cast<float>(c - 1) / static_cast<float>(total)));
    }

    if (!chosen) {
        // It left the field while the highlight ran.
        Log::Warning("No available pawns to upgrade");
        startBattleButton->CooldownCompleted();
        co_return;
    }
    chosen->ShowExtraStarEffect();
    co_await Seconds(art.upgradeDelay);

    for (const Ref<Pawn>& pawn : GetAvailableExtraStarPawns()) pawn->ShowExtraStar(false);
    // Tested again after the delay, during which the pawn may have gone. Without it or its
    // starting square no upgrade is made, but the cooldown below is still recorded as used.
    if (chosen && chosen->StartingSquare()) {
        World().merge->StartStarUpgrade(*chosen, *chosen->StartingSquare(), chosen->StarLevel() + 1);
        World().pawns->CheckUnitMergeAfterUpgrade(*chosen);
    }
    UpdateExtraStarCooldown(true);
    if (chosen) {
        chosen->ShowExtraStarSelection(false);
        chosen->ShowExtraStar(false);
    }
    // Keeps the start button back until the merge controller has finished, so that a tap cannot
    // start the battle in the middle of the upgrade.
    co_await Until([this] { return !World().merge->IsUpgradingPawn(); });
    startBattleButton->CooldownCompleted();
}

void UI_BattlePrep::UpdateExtraStarCooldown(bool used) {
    GameAds().ResetExtraStarBattleCount();
    const CampaignGameMode& campaign = *GameMode().campaignGameMode;
    const int world = campaign.CurrentWorldIndex();
    const int round = campaign.CampaignLevel().BattleRound();
    if (used) {
        GameAds().UpdateExtraStarCooldown(world, round);
    } else {
        GameAds().UpdateExtraStarUnusedCooldown(world, round);
    }
}

// CanGiveExtraStar reads the award, so it must be asked before the award is cleared. An offer
// still open is booked as unused, which resets the battle count; otherwise, also after a star was
// given, the count is incremented.
void UI_BattlePrep::Close() {
    if (CanGiveExtraStar()) {
        UpdateExtraStarCooldown(false);
    } else {
        GameAds().IncrementExtraStarBattleCount();
    }
    extraStarAwarded = false;
    UnitPlacementPanel::Close();
    startBattleButton->ResetShowState();
}

// With anchorMin at the top right, an x of -24 puts the button's right edge 24 units inside the
// parent's right edge. The z of the position is dropped.
void UI_BattleSpeedButton::ButtonPositions::SetTransform(RectTransform& rect) const {
    rect.SetAnchors(anchorMin, anchorMax);
    rect.SetPivot(anchorMin); // a corner's position counts from that corner
    rect.SetAnchoredPosition(Vector2(anchoredPosition));
}

void UI_BattleSpeedButton::OnInitialize() {
    GameMode().onRunStateChanged.AddListener(this, &UI_BattleSpeedButton::OnRunStateChanged);
    BattlePass().onPerkStateChanged.AddListener(this, &UI_BattleSpeedButton::BattlePassOnPerkStateChanged);
    button->onClick.AddListener(this, &UI_BattleSpeedButton::OnButtonClicked);
    OnRunStateChanged(GameMode().RunState());
}

void UI_BattleSpeedButton::OnRunStateChanged(RunState state) {
    if (!BattlePass().CanUsePerks()) return Hide();
    if (state == RunState::Battle) {
        SetPositionToBattle();
        ShowButton();
    } else if (state == RunState::PreparingForBattle) {
        SetPositionToSetup();
        ShowButton();
    } else {
        Hide();
    }
}

void UI_BattleSpeedButton::BattlePassOnPerkStateChanged() {
    if (!BattlePass().CanUsePerks()) Hide();
}

void UI_BattleSpeedButton::Hide() {
    GetNode().SetActive(false);
}

void UI_BattleSpeedButton::ShowButton() {
    GetNode().SetActive(true);
    if (!Player().IsDoubleSpeedActive()) return SetPressed(false);
    // Jumps straight into the pressed state. The flag has to be set as well, since that state
    // returns to "Idle" while "Pressed" is false.
    animator->Play(pressedAnimationParameter);
    SetPressed(true);
}

void UI_BattleSpeedButton::OnButtonClicked() {
    Player().ToggleBattleSpeed();
    SetPressed(Player().IsDoubleSpeedActive());
}

void UI_BattleSpeedButton::SetPressed(bool pressed) {
    AnimatorExtension::SetBool(animator, pressedBoolParameter, pressed);
    if (GameMode().RunState() != RunState::Battle) return;
    if (pressed) {
        particle->Play();
    } else {
        particle->Stop();
    }
}
