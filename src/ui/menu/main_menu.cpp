#include "ui/menu/main_menu.h"

#include "ui/menu/bottom_ui.h"
#include "ui/worlds/stage_select.h"
#include "ui/worlds/world_select.h"

void UI_MainMenu::OnInitialize() {
    bottomUi->Initialize(*this);
    worldsMenu->Initialize(*this);
    stagesMenu->Initialize(*this);
    // TODO(screens): eventsMenu, teamSetupMenu, collectMenu and shopMenu ->Initialize(*this), in this order
    // TODO(screens): shopMenu, collectMenu, teamSetupMenu and eventsMenu join the list in their places
    menuScreens = {worldsMenu, stagesMenu};
    bottomUi->onMenuStateChanged.AddListener(this, &UI_MainMenu::OnMenuStateChanged);
}

void UI_MainMenu::HandleUpdate() {
    bottomUi->HandleUpdate();
    worldsMenu->HandleUpdate();
    // TODO(screens): eventsMenu, teamSetupMenu, collectMenu and shopMenu ->HandleUpdate(), in this order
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
    if (state == MenuState::Worlds) activeMenu = worldsMenu;
    if (state == MenuState::Stages) activeMenu = stagesMenu;
    // TODO(screens): activeMenu = eventsMenu for Events, teamSetupMenu for Setup, collectMenu for Collection, shopMenu
    // for Shop
}
