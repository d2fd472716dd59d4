// The root of the game's interface. The game's root starts it once, and updates it last in every frame.
#pragma once

#include "game/root/game_behaviour.h"

class UI_HUD;

class UIController : public GameBehaviour {
public:
    void HandleUpdate() override;

    Camera& UICamera() const;

    // TODO(ui): mainMenu (with MenuButtons and the tab screens), screenBorderEffect, waitingScreen, settingsMenu,
    // sidebar and particles
    Ref<UIPageController> uiPages;

    // The overlay of a run.
    Ref<UI_HUD> hud;

private:
    void OnInitialize() override;
};

void BuildUI(GameController& root);
