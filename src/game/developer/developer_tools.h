// The developer's corner of the main scene. It has nothing on screen until a key asks: F1 for the options, F2 for the
// save slots.
#pragma once

#include "engine/events/event.h"
#include "engine/scene/component.h"

class GameController;

// Puts the tools into every main scene of this run. Without it the scene is the one that players get.
void EnableDeveloperTools();

void BuildDeveloperTools(GameController& root);

class DebugTrigger : public Component {
public:
    void OpenSaveSlots() { onOpenSaveSlots.Invoke(); }

    Event<> onOpenSaveSlots;
};
