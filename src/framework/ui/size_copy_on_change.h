// Copies its rectangle's size delta to another rectangle on the two frames after each change.
#pragma once

#include "engine/math/vector.h"
#include "engine/scene/component.h"

class RectTransform;

class SizeCopyOnChange : public Component {
public:
    // Copies now.
    void UpdateLayout();
    void StopRunning();

    Ref<RectTransform> copyTo;
    bool copyHeight = false;
    bool copyWidth = false;
    // Added on both axes at every copy, also on one that is not copied.
    Vector2 add;

private:
    void OnCreated() override;
    void OnResized();
    Sequence CopyOverFrames();

    SequenceHandle running;
    int run = 0; // copies still to make
};
