#include "ui/menu/main_menu.h"

#include "ui/menu/bottom_ui.h"
#include "ui/setup/team_setup.h"

void UI_MainMenu::OnInitialize() {
    bottomUi->Initialize(*this);
    // TODO(ui): worldsMenu->Initialize(*this), stagesMenu->Initialize(*this)
    // TODO(screens): eventsMenu ->Initialize(*this), before the team setup
    teamSetupMenu->Initialize(*this);
    menuScreens.emplace_back(teamSetupMenu);
    // TODO(screens): collectMenu and shopMenu ->Initialize(*this), in this order
    // TODO(ui): menuScreens = {shopMenu, worldsMenu, stagesMenu, collectMenu, teamSetupMenu, eventsMenu}
    bottomUi->onMenuStateChanged.AddListener(this, &UI_MainMenu::OnMenuStateChanged);
}

void UI_MainMenu::HandleUpdate() {
    bottomUi->HandleUpdate();
    // TODO(ui): worldsMenu->HandleUpdate()
    // TODO(screens): eventsMenu ->HandleUpdate(), before the team setup
    teamSetupMenu->HandleUpdate();
    // TODO(screens): collectMenu and shopMenu ->HandleUpdate(), in this order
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
    if (state == MenuState::Setup) activeMenu = teamSetupMenu;
    // TODO(screens): activeMenu = eventsMenu for Events, collectMenu for Collection, shopMenu for Shop
}
