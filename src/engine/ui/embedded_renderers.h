// Draws the figures and particles below its node as part of the canvas: in their place in the tree, inside its masks
// and faded by its groups. Without it they sort among the canvases by their own layer and order.
#pragma once

#include "engine/ui/graphic.h"

class EmbeddedRenderers : public Graphic {
public:
    EmbeddedRenderers() { takesPointer = false; }

    void Draw(DrawList& list, const Paint& paint) override;

private:
    void OnCreated() override;
};
