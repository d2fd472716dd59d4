#include "ui/shell/ui_controller.h"

#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/root/game_controller.h"
#include "tutorial/ui_tutorial.h"
#include "ui/pages/ui_page_controller.h"

void UIController::OnInitialize() {
    // TODO(ui): Initialize hud, mainMenu, settingsMenu, sidebar
    uiPages->Initialize(*this);
    // TODO(ui): Initialize screenBorderEffect, waitingScreen, particles

    // The tutorial's overlay comes last.
    tutorial->Initialize(*this);
}

void UIController::HandleUpdate() {
    // TODO(ui): HandleUpdate of hud, mainMenu, sidebar
    uiPages->HandleUpdate();

    // The tutorial's overlay.
    tutorial->HandleUpdate();
}

Camera& UIController::UICamera() const {
    return GameController().UICamera();
}

void BuildUI(GameController& root) {
    Node& node = root.GetNode().AddChild("UI");
    node.Add<Canvas>().sortingLayer = SortingLayers::ui;
    root.uiController = node.Add<UIController>();
    root.uiController->uiPages = BuildPages(AddRect(node, "Pages", Place::Fill()));

    // Over the pages.
    root.uiController->tutorial = BuildTutorialOverlay(AddRect(node, "Tutorial", Place::Fill()));
}
