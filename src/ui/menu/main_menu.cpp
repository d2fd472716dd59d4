#include "ui/menu/main_menu.h"

#include "screens/arena/events_tab.h"
#include "screens/shop/shop_screen.h"
#include "ui/menu/bottom_ui.h"

void UI_MainMenu::OnInitialize() {
    bottomUi->Initialize(*this);
    // TODO(ui): worldsMenu->Initialize(*this), stagesMenu->Initialize(*this)
    eventsMenu->Initialize(*this);
    // TODO(screens): teamSetupMenu and collectMenu ->Initialize(*this), in this order, before the shop
    shopMenu->Initialize(*this);
    // TODO(ui): menuScreens = {shopMenu, worldsMenu, stagesMenu, collectMenu, teamSetupMenu, eventsMenu}
    menuScreens.emplace_back(shopMenu);
    menuScreens.emplace_back(eventsMenu);
    bottomUi->onMenuStateChanged.AddListener(this, &UI_MainMenu::OnMenuStateChanged);
}

void UI_MainMenu::HandleUpdate() {
    bottomUi->HandleUpdate();
    // TODO(ui): worldsMenu->HandleUpdate()
    eventsMenu->HandleUpdate();
    // TODO(screens): teamSetupMenu and collectMenu ->HandleUpdate(), in this order, before the shop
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
    if (state == MenuState::Events) activeMenu = eventsMenu;
    // TODO(screens): activeMenu = teamSetupMenu for Setup, collectMenu for Collection
    if (state == MenuState::Shop) activeMenu = shopMenu;
}
