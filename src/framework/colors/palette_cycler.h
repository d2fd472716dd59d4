// Blends a group of renderers, and a camera's background, from one palette to the next.
#pragma once

#include <vector>

#include "engine/math/color.h"
#include "engine/scene/component.h"

class Camera;
class Renderer;

class PaletteCycler : public Component {
public:
    struct Palette {
        std::vector<Color> rendererColors; // by the index of the renderer
        Color camColor;
    };

    // The index wraps round, also from below.
    void CycleRegular(int index);
    void CycleBoss() { StartSequence(BlendTo(bossPalette)); }

    // At once.
    void SetPalette(const Palette& palette);

    std::vector<Palette> regularPalettes;
    Palette bossPalette;
    float cycleLerpTime = 1; // seconds
    bool includeCamera = true;
    Ref<Camera> backgroundCamera;
    std::vector<Ref<Renderer>> affectedRenderers;

private:
    Sequence BlendTo(Palette target);
    Palette CurrentPalette() const;
    Color ColorAt(const Palette& palette, std::size_t index) const;
};
