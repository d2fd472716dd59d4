// On the arena's tab: arena energy for a video, offered while at least one video's worth is missing and the day's
// videos are not used up. After an earned video it sends the energy to the tab's energy bar and, when no further
// video can be offered, hides itself.
#pragma once

#include <vector>

#include "engine/ui/place.h"
#include "framework/animation/animator_parameter.h"
#include "game/root/game_behaviour.h"
#include "ui/menu/menu_base.h"

class Animator;
class KitButton;
class Text;

class UI_EnergyRVButton : public GameBehaviour {
public:
    // Called by the arena's tab every frame while it is shown.
    void HandleUpdate() override;

    bool CanUseRv() const;
    bool IsMenuStateCorrect() const { return menuState == MenuState::Events; }
    bool IsShowingEffects() const { return isShowingEffects; }
    void OnClick();

    Ref<Animator> animator;
    Ref<Node> rvUsedParticle;
    Ref<Node> fillEnergySparkles;
    Ref<KitButton> button;
    std::vector<Ref<Text>> energyTexts;
    float effectDuration = 1;
    float energySparkleTime = 0.6f;
    float energyFillbarDelay = 0.5f;
    AnimatorParameter bumpParameter = "show";
    AnimatorParameter showingBoolParameter = "Showing";
    float hideAnimationDuration = 0.5f;
    // Where the energy flies to; the arena's tab sets it to its energy bar.
    Ref<Node> energyTarget;

private:
    void OnInitialize() override;
    void OnMenuStateChanged(MenuState state);
    void RefreshEnergy();
    void OnVideoAnswered(bool earned);
    Sequence Closing(bool hide);
    int EnergyPerRv() const;

    bool isShowingEffects = false;
    MenuState menuState = MenuState::None;
};

UI_EnergyRVButton& AddEnergyRVButton(Node& parent, const Place& place);
