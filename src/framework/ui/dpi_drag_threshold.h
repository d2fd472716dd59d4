// Makes the distance at which a press becomes a drag about the same length on every screen.
#pragma once

#include "engine/scene/component.h"

class DPIDragThreshold : public Component {
public:
    void UpdateNow() const;

    // In pixels, at 160 dots per inch and below.
    int baseDragThreshold = 5;

private:
    void OnStart() override { UpdateNow(); }
};
