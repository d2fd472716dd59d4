// The root of the game's interface. The game's root starts it once, and updates it last in every frame.
#pragma once

#include "economy/rewards/reward_type.h"
#include "game/root/game_behaviour.h"

class UI_BottomUI;
class UI_Collection;
class UI_Events;
class UI_HUD;
class UI_MainMenu;
class UI_Particles;
class UI_SaveNotice;
class UI_ScreenBorderEffect;
class UI_SettingsMenu;
class UI_Shop;
class UI_Sidebar;
class UI_StageSelect;
class UI_TeamSetup;
class UI_Tutorial;
class UI_WaitingScreen;
class UI_WorldSelect;

class UIController;

class BaseUIController : public GameBehaviour {
public:
    virtual Camera& UICamera() const = 0;
    virtual UIController& This() = 0;
};

class UIController : public BaseUIController {
public:
    void HandleUpdate() override;

    Camera& UICamera() const override;
    UIController& This() override { return *this; }
    // The bar that chooses the menu's tab.
    UI_BottomUI& MenuButtons() const;
    // Where the particles of a reward land; none for a reward that has no counter on the screen.
    Node* ParticleTarget(RewardType type) const;
    UI_WorldSelect& WorldSelect() const;
    UI_StageSelect& StageSelect() const;
    UI_Events& Events() const;
    UI_Collection& Collection() const;
    UI_TeamSetup& TeamSetup() const;
    UI_Shop& Shop() const;

    // The overlay of a run; initialised and updated first.
    Ref<UI_HUD> hud;
    Ref<UI_MainMenu> mainMenu;
    Ref<UI_ScreenBorderEffect> screenBorderEffect;
    Ref<UI_WaitingScreen> waitingScreen;
    Ref<UI_SettingsMenu> settingsMenu;
    Ref<UI_Sidebar> sidebar;
    Ref<UIPageController> uiPages;
    // Over everything else; initialised and updated last.
    Ref<UI_Tutorial> tutorial;
    Ref<UI_Particles> particles;
    Ref<UI_SaveNotice> saveNotice;
    int layerUI = 3; // of the figures shown inside the interface

private:
    void OnInitialize() override;
};

void BuildUI(GameController& root);
