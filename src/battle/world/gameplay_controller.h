// The root's way into the battle, and the world-space interface beside it.
#pragma once

#include "game/root/game_behaviour.h"
#include "game/run/run_state.h"

class Canvas;
class DamagePopUpController;
class TutorialFocusRoundedRect;
class TutorialHandMoving;
class TutorialHandPress;

// Starts and steps the world, and keeps the music in step with the run.
class GameplayController : public GameBehaviour {
public:
    void HandleUpdate() override;

    Ref<WorldController> worldController;

private:
    void OnInitialize() override;
    void OnRunStateChanged(RunState state);
};

// The canvas that lies over the field, at 100 canvas units to a world unit.
class LevelUIController : public GameBehaviour {
public:
    Ref<Canvas> worldSpaceCanvas;
    Ref<DamagePopUpController> damagePopUpController;

    // The tutorial's guidance on the field, on the canvas.
    Ref<TutorialFocusRoundedRect> WorldSpaceUI_focus;
    Ref<TutorialHandPress> WorldSpaceUI_tutorialHand;
    Ref<TutorialHandMoving> WorldSpaceUI_tutorialHandMoving;

private:
    void OnInitialize() override;
};

// Adds the battle below the root.
void BuildBattle(GameController& root);
