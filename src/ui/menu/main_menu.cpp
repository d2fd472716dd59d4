#include "ui/menu/main_menu.h"

#include "screens/shop/shop_screen.h"
#include "ui/menu/bottom_ui.h"
#include "ui/setup/team_setup.h"

void UI_MainMenu::OnInitialize() {
    bottomUi->Initialize(*this);
    // TODO(ui): worldsMenu->Initialize(*this), stagesMenu->Initialize(*this)
    // TODO(screens): eventsMenu->Initialize(*this), before the team setup
    teamSetupMenu->Initialize(*this);
    // TODO(screens): collectMenu->Initialize(*this), before the shop
    shopMenu->Initialize(*this);
    // TODO(ui): menuScreens = {shopMenu, worldsMenu, stagesMenu, collectMenu, teamSetupMenu, eventsMenu}
    menuScreens.emplace_back(shopMenu);
    menuScreens.emplace_back(teamSetupMenu);
    bottomUi->onMenuStateChanged.AddListener(this, &UI_MainMenu::OnMenuStateChanged);
}

void UI_MainMenu::HandleUpdate() {
    bottomUi->HandleUpdate();
    // TODO(ui): worldsMenu->HandleUpdate()
    // TODO(screens): eventsMenu->HandleUpdate(), before the team setup
    teamSetupMenu->HandleUpdate();
    // TODO(screens): collectMenu->HandleUpdate(), before the shop
    shopMenu->HandleUpdate();
}

bool UI_MainMenu::IsProcessingMenuChange() const {
    for (const Ref<UI_MenuBase>& screen : menuScreens) {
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

void UI_MainMenu::OnMenuStateChanged(MenuState state) {
    if (state == MenuState::None) return;
    // TODO(ui): activeMenu = worldsMenu for Worlds, stagesMenu for Stages
    // TODO(screens): activeMenu = eventsMenu for Events, collectMenu for Collection
    if (state == MenuState::Setup) activeMenu = teamSetupMenu;
    if (state == MenuState::Shop) activeMenu = shopMenu;
}
