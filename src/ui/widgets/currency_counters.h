// The coin and gem counters of the top bar. During a run they are always there; in the menu only on the tabs where
// money is spent.
#pragma once

#include "game/root/game_behaviour.h"
#include "game/run/run_state.h"
#include "ui/menu/menu_base.h"

class Button;
class LongCurrency;
class Text;

class UI_Currency : public GameBehaviour {
public:
    virtual LongCurrency& Currency() const = 0;
    // Where the particles of this currency land.
    Node& Target() const;

    Ref<Button> button;
    Ref<Text> text;

protected:
    virtual void buttonClick() = 0;
    virtual void OnRunStateChanged(RunState state);
    virtual void OnMenuStateChanged(MenuState state);

private:
    void OnInitialize() override;

    bool isInMenu = false;
};

class UI_MediumCurrency : public UI_Currency {
public:
    LongCurrency& Currency() const override;

protected:
    void buttonClick() override;
};

class UI_HardCurrency : public UI_Currency {
public:
    LongCurrency& Currency() const override;

protected:
    void buttonClick() override;
};

// 300 by 84 suits the top of the screen.
UI_MediumCurrency& AddMediumCurrency(Node& parent, const Place& place);
UI_HardCurrency& AddHardCurrency(Node& parent, const Place& place);
