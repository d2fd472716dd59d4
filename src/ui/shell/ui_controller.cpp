#include "ui/shell/ui_controller.h"

#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/root/game_controller.h"
#include "ui/hud/ui_hud.h"
#include "ui/pages/ui_page_controller.h"

void UIController::OnInitialize() {
    hud->Initialize(*this);

    // TODO(ui): Initialize mainMenu, settingsMenu, sidebar
    uiPages->Initialize(*this);
    // TODO(ui): Initialize screenBorderEffect, waitingScreen, particles
    // TODO(tutorial): Initialize the overlay
}

void UIController::HandleUpdate() {
    hud->HandleUpdate();

    // TODO(ui): HandleUpdate of mainMenu, sidebar
    uiPages->HandleUpdate();
    // TODO(tutorial): HandleUpdate of the overlay
}

Camera& UIController::UICamera() const {
    return GameController().UICamera();
}

void BuildUI(GameController& root) {
    Node& node = root.GetNode().AddChild("UI");
    node.Add<Canvas>().sortingLayer = SortingLayers::ui;
    root.uiController = node.Add<UIController>();

    root.uiController->hud = BuildHUD(AddRect(node, "HUD", Place::Fill()));

    root.uiController->uiPages = BuildPages(AddRect(node, "Pages", Place::Fill()));
}
