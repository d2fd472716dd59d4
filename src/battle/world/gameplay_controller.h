// The root's way into the battle, and the world-space interface beside it.
#pragma once

#include "game/root/game_behaviour.h"
#include "game/run/run_state.h"

class Canvas;
class DamagePopUpController;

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

    // TODO(tutorial): WorldSpaceUI_focus, WorldSpaceUI_tutorialHand and WorldSpaceUI_tutorialHandMoving, on the canvas

private:
    void OnInitialize() override;
};

// Adds the battle below the root.
void BuildBattle(GameController& root);
