// The bar of tab buttons along the bottom of the main menu. Its choice is the menu state, which it announces to every
// screen that follows it; during a run the state is None and the bar is away.
#pragma once

#include "engine/math/color.h"
#include "engine/text/text_style.h"
#include "framework/animation/animator_parameter.h"
#include "framework/time/timer.h"
#include "game/root/game_behaviour.h"
#include "game/run/run_state.h"
#include "ui/menu/menu_base.h"

class InfoPopUp;
class SmartButton;
class Text;
class UI_BottomUI;
class UI_MainMenu;

class BottomUIButton : public GameBehaviour {
public:
    using GameBehaviour::Initialize;
    void Initialize(UI_BottomUI& bar);

    void SetActive(bool value);
    bool Locked() const { return locked; }
    // A locked button hides its sticker, and keeps it hidden until it is checked again.
    void SetLocked(bool value);
    bool IsActive() const { return active; }

    // Never while the button is locked.
    void ShowNewSticker(bool show);
    bool ShowsNewSticker() const;
    // The highlighted part follows the plain part, in the button's colour.
    void SetPopUpText(const std::string& text, const std::string& highlighted);

    Ref<Node> tutorialSocket;
    Ref<SmartButton> button;
    Ref<Animator> buttonAnimator;
    Ref<Text> title;
    Ref<Node> newSticker;
    Ref<Node> infoPopUp;
    Ref<InfoPopUp> info;
    Color textColor = Color::White();
    AnimatorParameter lockedShakeParameter = "LockedShake";
    AnimatorParameter activeParameter = "Active";
    AnimatorParameter lockedParameter = "Locked";

    // An accepted click on an unlocked button.
    Event<> onButtonClick;

private:
    void OnClick();
    void OnMenuStateChanged(MenuState state);

    TextStyle activeTitleOutlinePreset;
    bool active = false;
    bool locked = false;
    MenuState lastState = MenuState::None;
    Timer timer{1.1f, true}; // between two shakes
};

class UI_OfferWidget;

class BottomUIButtonShop : public BottomUIButton {
public:
    void UpdateOfferWidget();

    Ref<UI_OfferWidget> offerWidget; // initialised with the button and updated by UpdateOfferWidget
};

class UI_BottomUI : public GameBehaviour {
public:
    using GameBehaviour::Initialize;
    void Initialize(UI_MainMenu& parent);
    void HandleUpdate() override;

    ::MenuState MenuState() const { return state; }
    ::MenuState CurrentState() const { return state; }
    // Ignored while a tab screen is opening or closing. During a run the state is None whatever is written.
    void SetMenuState(::MenuState value);
    void ChangeMenuState(::MenuState value) { SetMenuState(value); }
    bool CanChangeMenuState(::MenuState value) const;
    void ChangeMenuToShop();

    Ref<UI_MainMenu> controller;
    Ref<Animator> mainAnimator;
    Ref<BottomUIButton> worldsButton;
    Ref<BottomUIButton> eventsButton;
    Ref<BottomUIButton> setupButton;
    Ref<BottomUIButton> collectionButton;
    Ref<BottomUIButtonShop> shopButton;
    AnimatorParameter showingParameter = "Showing";

    MenuStateEvent onMenuStateChanged;
    ::MenuState lastWorldStageState = ::MenuState::Worlds;

private:
    void OnInitialize() override;
    void OnRunStateChanged(RunState runState);

    void OnWorldsClicked();
    void OnEventsClicked();
    void OnSetupClicked();
    void OnCollectionClicked();
    void OnShopClicked();

    void SetPopUpTexts();
    void UpdateLocks();
    void UpdateEventLock();
    void ShowHeldBackTabs();
    void CheckShopSticker();
    void CheckEventsSticker();
    void CheckSetupSticker();

    ::MenuState state = ::MenuState::None;
};
