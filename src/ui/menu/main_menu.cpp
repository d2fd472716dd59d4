#include "ui/menu/main_menu.h"

#include "ui/menu/bottom_ui.h"

void UI_MainMenu::OnInitialize() {
    bottomUi->Initialize(*this);
    // TODO(ui): worldsMenu->Initialize(*this), stagesMenu->Initialize(*this)
    // TODO(screens): eventsMenu, teamSetupMenu and shopMenu ->Initialize(*this), around the collection in this order
    if (collectMenu) {
        collectMenu->Initialize(*this);
        menuScreens.emplace_back(collectMenu);
    }
    // TODO(ui): menuScreens = {shopMenu, worldsMenu, stagesMenu, collectMenu, teamSetupMenu, eventsMenu}
    bottomUi->onMenuStateChanged.AddListener(this, &UI_MainMenu::OnMenuStateChanged);
}

void UI_MainMenu::HandleUpdate() {
    bottomUi->HandleUpdate();
    // TODO(ui): worldsMenu->HandleUpdate()
    // TODO(screens): eventsMenu, teamSetupMenu and shopMenu ->HandleUpdate(), around the collection in this order
    if (collectMenu) collectMenu->HandleUpdate();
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
    // TODO(screens): activeMenu = eventsMenu for Events, teamSetupMenu for Setup, shopMenu for Shop
    if (state == MenuState::Collection) activeMenu = collectMenu;
}
