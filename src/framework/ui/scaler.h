// Sets its node's scale from a single number, so that an event can drive it.
#pragma once

#include "engine/scene/node.h"

class Scaler : public Component {
public:
    // Also shows the node afresh, which restarts its animations.
    void SetScale(float scale) const {
        GetNode().SetActive(false);
        GetNode().SetActive(true);
        SetScaleNoVis(scale);
    }

    void SetScaleNoVis(float scale) const { GetNode().SetLocalScale(offset + baseScale * scale); }

    Vector3 baseScale{1};
    Vector3 offset;
};
