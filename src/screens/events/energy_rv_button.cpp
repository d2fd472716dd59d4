/*
 * Runs the energy button from the tap to the end of its effects. OnClick starts the video, and
 * OnVideoAnswered raises isShowingEffects and grants the energy. RefreshEnergy listens for energy
 * changes and, while that flag is up, plays the effects instead of just updating visibility.
 * Closing ends them and lowers the flag, and until then further taps are ignored.
 */
#include "screens/events/energy_rv_button.h"

#include "economy/ads/game_ad_controller.h"
#include "engine/animation/animator.h"
#include "engine/text/text.h"
#include "framework/animation/animator_extension.h"
#include "game/run/game_mode_controller.h"
#include "modes/arena/arena_event_level.h"
#include "modes/arena/event_game_mode.h"
#include "screens/arena/events_tab.h"
#include "ui/kit/controls.h"
#include "ui/menu/bottom_ui.h"
#include "ui/menu/main_menu.h"
#include "ui/shell/ui_controller.h"
#include "ui/shell/ui_particles.h"

void UI_EnergyRVButton::OnInitialize() {
    button->onClick.AddLazyListener(this, &UI_EnergyRVButton::OnClick);
    for (const Ref<Text>& text : energyTexts) text->SetText(std::to_string(EnergyPerRv()));
    UI().MenuButtons().onMenuStateChanged.AddLazyListener(this, &UI_EnergyRVButton::OnMenuStateChanged);
    GameMode().eventGameMode->onChangedEnergy.AddLazyListener(this, &UI_EnergyRVButton::RefreshEnergy);
}

int UI_EnergyRVButton::EnergyPerRv() const {
    return GameMode().eventGameMode->Settings().energyRv.energyPerRv;
}

bool UI_EnergyRVButton::CanUseRv() const {
    const EventGameMode& mode = *GameMode().eventGameMode;
    const ArenaEventLevel& level = mode.Level();
    // The whole reward has to fit below the maximum. With a maximum of 30 and 10 per video, it is
    // offered at 20 but not at 21.
    return level.MaxEnergy() - level.CurrentEnergy() >= EnergyPerRv() && !mode.HasCollectedMaxGiftBoxes();
}

void UI_EnergyRVButton::OnMenuStateChanged(MenuState state) {
    menuState = state;
    if (state != MenuState::Events) return;
    rvUsedParticle->SetActive(false);
    fillEnergySparkles->SetActive(false);
    // The flag is lowered before the refresh, which would otherwise replay the effects on opening
    // the tab.
    isShowingEffects = false;
    RefreshEnergy();
}

void UI_EnergyRVButton::RefreshEnergy() {
    // CanUseRv reads the level, so the lack of an active one has to end the method here.
    if (!IsMenuStateCorrect() || !GameMode().eventGameMode->ActiveLevel()) return;
    if (!isShowingEffects) {
        GetNode().SetActive(CanUseRv());
        if (CanUseRv()) AnimatorExtension::SetBool(animator, showingBoolParameter, true);
        return;
    }
    AnimatorExtension::SetTrigger(animator, bumpParameter);
    rvUsedParticle->SetActive(true);
    fillEnergySparkles->SetActive(false);
    if (energyTarget) UI().particles->eventEnergy->Fire(EnergyPerRv(), GetNode().Position(), *energyTarget);
    // Whether to hide is decided now, not when the effects end.
    StartSequence(Closing(!CanUseRv()));
}

Sequence UI_EnergyRVButton::Closing(bool hide) {
    // With the default times the sparkles start at 0.6 s, the rays stop at 1 s and the node goes
    // off at 1.5 s. The sparkle time must not exceed the effect's duration, or the second wait
    // would be negative.
    co_await Seconds(energySparkleTime);
    fillEnergySparkles->SetActive(true);
    co_await Seconds(effectDuration - energySparkleTime);
    rvUsedParticle->SetActive(false);
    if (hide) {
        AnimatorExtension::SetBool(animator, showingBoolParameter, false);
        co_await Seconds(hideAnimationDuration);
        GetNode().SetActive(false);
    }
    isShowingEffects = false;
}

void UI_EnergyRVButton::HandleUpdate() {
    if (IsMenuStateCorrect()) button->SetInteractable(HasInternet());
}

void UI_EnergyRVButton::OnClick() {
    if (!IsMenuStateCorrect() || !CanUseRv() || isShowingEffects) return;
    GameAds().StartExtraEnergyRv({this, [this](AdPlacement, bool earned) { OnVideoAnswered(earned); }});
}

void UI_EnergyRVButton::OnVideoAnswered(bool earned) {
    if (!earned) return;
    // This must come before GainEnergy, because RefreshEnergy uses the flag to choose between
    // effects and a plain refresh.
    isShowingEffects = true;
    // The bar fills once the energy has flown to it.
    UI().mainMenu->eventsMenu->energyFillbarDelay = energyFillbarDelay;
    EventGameMode& mode = *GameMode().eventGameMode;
    mode.OnUsedEnergyRv();
    mode.GainEnergy(EnergyPerRv());
}
