// The main menu between runs: the bottom bar and the tab screens that it chooses among.
#pragma once

#include <vector>

#include "game/root/game_behaviour.h"
#include "ui/menu/menu_base.h"

class UI_BottomUI;
class UI_Collection;
class UI_Events;
class UI_Shop;
class UI_StageSelect;
class UI_TeamSetup;
class UI_WorldSelect;

class UI_MainMenu : public GameBehaviour {
public:
    void HandleUpdate() override;

    // The tab screen of the latest state other than None; none before the first.
    UI_MenuBase* ActiveMenu() const { return activeMenu.Get(); }
    // Whether a tab screen is opening or closing.
    bool IsProcessingMenuChange() const;
    bool IsAnyMenuVisible() const;
    // Shows the active tab screen again, also one that is still on its way out.
    void ReopenActiveMenu();

    Ref<UI_BottomUI> bottomUi;
    Ref<UI_WorldSelect> worldsMenu;
    Ref<UI_StageSelect> stagesMenu;
    Ref<UI_Events> eventsMenu;
    Ref<UI_TeamSetup> teamSetupMenu;
    Ref<UI_Collection> collectMenu;
    Ref<UI_Shop> shopMenu;

    // Shop, worlds, stages, collection, team setup and events.
    std::vector<Ref<UI_MenuBase>> menuScreens;

private:
    void OnInitialize() override;
    void OnMenuStateChanged(MenuState state);

    Ref<UI_MenuBase> activeMenu;
};

// The bar along the bottom, over a node that fills the screen.
UI_MainMenu& BuildMainMenu(Node& node);
