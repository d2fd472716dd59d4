/*
 * Joins the bottom bar to the tab screens and remembers which tab is current. A state change
 * arrives through the bar's event and only swaps the remembered screen; the one place here that
 * opens a screen is the reopening call. Per-frame work goes to the bar first and then on to tabs,
 * and the two queries read the screens' own state.
 */
#include "ui/menu/main_menu.h"

#include "screens/arena/events_tab.h"
#include "screens/collection/collection.h"
#include "screens/shop/shop_screen.h"
#include "ui/menu/bottom_ui.h"
#include "ui/setup/team_setup.h"
#include "ui/worlds/stage_select.h"
#include "ui/worlds/world_select.h"

void UI_MainMenu::OnInitialize() {
    bottomUi->Initialize(*this);
    worldsMenu->Initialize(*this);
    stagesMenu->Initialize(*this);
    eventsMenu->Initialize(*this);
    teamSetupMenu->Initialize(*this);
    collectMenu->Initialize(*this);
    shopMenu->Initialize(*this);
    menuScreens = {shopMenu, worldsMenu, stagesMenu, collectMenu, teamSetupMenu, eventsMenu};
    bottomUi->onMenuStateChanged.AddListener(this, &UI_MainMenu::OnMenuStateChanged);
}

void UI_MainMenu::HandleUpdate() {
    bottomUi->HandleUpdate();
    worldsMenu->HandleUpdate();
    eventsMenu->HandleUpdate();
    teamSetupMenu->HandleUpdate();
    collectMenu->HandleUpdate();
    shopMenu->HandleUpdate();
}

bool UI_MainMenu::IsProcessingMenuChange() const {
    for (const Ref<UI_MenuBase>& screen : menuScreens) {
        // Busy covers a tab still waiting on its conditions as well as one inside its closing
        // delay. An empty list answers false.
        if (screen && screen->IsBusy()) return true;
    }
    return false;
}

bool UI_MainMenu::IsAnyMenuVisible() const {
    for (const Ref<UI_MenuBase>& screen : menuScreens) {
        if (screen && screen->IsVisible()) return true;
    }
    return false;
}

void UI_MainMenu::ReopenActiveMenu() {
    UI_MenuBase* menu = ActiveMenu();
    if (!menu) return;
    // A tab that is closing would go on closing, and leave the menu with no screen at all.
    if (menu->IsClosing()) menu->SetClosed();
    menu->Open();
}

void UI_MainMenu::OnMenuStateChanged(MenuState state) {
    // None keeps the last tab: after Shop and then None, a reopening still brings up the shop.
    if (state == MenuState::None) return;
    if (state == MenuState::Worlds) activeMenu = worldsMenu;
    if (state == MenuState::Stages) activeMenu = stagesMenu;
    if (state == MenuState::Events) activeMenu = eventsMenu;
    if (state == MenuState::Collection) activeMenu = collectMenu;
    if (state == MenuState::Setup) activeMenu = teamSetupMenu;
    if (state == MenuState::Shop) activeMenu = shopMenu;
}
