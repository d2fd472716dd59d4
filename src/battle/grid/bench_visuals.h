// The seat that is drawn under the bench's squares, as wide as they are many.
#pragma once

#include "engine/scene/component.h"
#include "game/settings/art/world_settings.h"

class SpriteRenderer;

class BenchVisuals : public Component {
public:
    void UpdateBench(const ArtSettings::WorldSettings::Bench& art, int places);

    Ref<SpriteRenderer> spriteRenderer;
    Ref<Node> lineParent;
};
