// Publishes one of its texts at random, such as a tip on a loading screen.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "framework/events/typed_events.h"

class PickAText : public Component {
public:
    // Throws when there are no texts.
    void PickText() const;
    // Shows the node afresh, which picks again.
    void ForcedPick() const;

    std::vector<std::string> texts;
    StringEvent onText;
    // Picks whenever it is enabled.
    bool onEnable = true;

private:
    void OnEnabled() override;
};
