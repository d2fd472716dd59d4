/*
 * Creates the interface under the game's root and passes the start and the frame updates on to its
 * parts in a fixed order. BuildUI gives each panel a full-size node and stores it in the
 * UIController. OnInitialize and HandleUpdate then use those references without testing them, so
 * the build has to come first.
 */
#include "ui/shell/ui_controller.h"

#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/root/game_controller.h"
#include "screens/battle_pass/battle_pass_widgets.h"
#include "tutorial/ui_tutorial.h"
#include "ui/hud/ui_hud.h"
#include "ui/menu/bottom_ui.h"
#include "ui/menu/main_menu.h"
#include "ui/menu/sidebar.h"
#include "ui/pages/ui_page_controller.h"
#include "ui/shell/save_notice.h"
#include "ui/shell/screen_effects.h"
#include "ui/shell/settings_menu.h"
#include "ui/shell/ui_particles.h"
#include "ui/shell/waiting_screen.h"
#include "ui/worlds/stage_select.h"
#include "ui/worlds/world_select.h"

void UIController::OnInitialize() {
    hud->Initialize(*this);
    mainMenu->Initialize(*this);
    // Its OnInitialize subscribes to the bar returned by MenuButtons, so mainMenu and its bottomUi
    // must be set by now.
    settingsMenu->Initialize(*this);
    sidebar->Initialize(*this);
    uiPages->Initialize(*this);
    screenBorderEffect->Initialize(*this);
    waitingScreen->Initialize(*this);
    particles->Initialize(*this);
    tutorial->Initialize(*this);
}

// Particles are not in this list because ParticleAttractorMove moves them in its own late update;
// the save notice likewise polls in its own OnUpdate.
void UIController::HandleUpdate() {
    hud->HandleUpdate();
    mainMenu->HandleUpdate();
    sidebar->HandleUpdate();
    uiPages->HandleUpdate();
    tutorial->HandleUpdate();
}

Camera& UIController::UICamera() const {
    return GameController().UICamera();
}

// Like the getters below, this goes through mainMenu at each call and returns a reference, so it
// may be used only once the menu and the screen in question exist.
UI_BottomUI& UIController::MenuButtons() const {
    return *mainMenu->bottomUi;
}

UI_WorldSelect& UIController::WorldSelect() const {
    return *mainMenu->worldsMenu;
}

UI_StageSelect& UIController::StageSelect() const {
    return *mainMenu->stagesMenu;
}

UI_Events& UIController::Events() const {
    return *mainMenu->eventsMenu;
}

UI_Collection& UIController::Collection() const {
    return *mainMenu->collectMenu;
}

UI_TeamSetup& UIController::TeamSetup() const {
    return *mainMenu->teamSetupMenu;
}

UI_Shop& UIController::Shop() const {
    return *mainMenu->shopMenu;
}

Node* UIController::ParticleTarget(RewardType type) const {
    switch (type) {
        case RewardType::Currency_Medium:
        case RewardType::Currency_Hard:
            return type == RewardType::Currency_Medium ? &hud->TargetCurrencyMedium() : &hud->TargetCurrencyHard();
        case RewardType::BattlePassExperience:
            return hud->topUI->battlePassTopBar->particleAttractor.Get();
        default:
            // UI_Particles::Fire takes its target by reference, so a caller has to test for null
            // before passing the result on.
            return nullptr;
    }
}

// In drawing order: the menu, the overlay of a run, whose top bar holds the counters and quests over the menu's tabs
// too, the menu's side buttons and settings, the pages, and over everything the effects, the notice of a failing save
// and the waiting screen.
void BuildUI(GameController& root) {
    Node& node = root.GetNode().AddChild("UI");
    node.Add<Canvas>().sortingLayer = SortingLayers::ui;
    auto& ui = node.Add<UIController>();
    // Set before the panels are built, so code run by a builder can already reach the controller,
    // though panels further down are still unset.
    root.uiController = ui;
    // Moving one of these lines changes what covers what. The order of OnInitialize is a separate
    // matter and starts with hud.
    ui.mainMenu = BuildMainMenu(AddRect(node, "MainMenu", Place::Fill()));
    ui.hud = BuildHUD(AddRect(node, "HUD", Place::Fill()));
    ui.sidebar = BuildSidebar(AddRect(node, "Sidebar", Place::Fill()));
    ui.settingsMenu = BuildSettingsMenu(AddRect(node, "Settings", Place::Fill()));
    ui.uiPages = BuildPages(AddRect(node, "Pages", Place::Fill()));
    ui.tutorial = BuildTutorialOverlay(AddRect(node, "Tutorial", Place::Fill()));
    ui.screenBorderEffect = BuildScreenBorderEffect(AddRect(node, "ScreenBorder", Place::Fill()));
    ui.particles = BuildParticles(AddRect(node, "Particles", Place::Fill()));
    ui.saveNotice = BuildSaveNotice(AddRect(node, "SaveNotice", Place::Fill()));
    ui.waitingScreen = BuildWaitingScreen(AddRect(node, "WaitingScreen", Place::Fill()));
}
