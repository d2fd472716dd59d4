/*
 * Blends a list of renderers and a camera's background towards a target palette over several
 * frames. CycleRegular and CycleBoss start BlendTo, which reads the present colours as its
 * starting point, sends a mix through SetPalette each frame and ends on the target itself. Colours
 * and renderers are paired by index throughout.
 */
#include "framework/colors/palette_cycler.h"

#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/sprite_renderer.h"
#include "engine/time/time.h"
#include "framework/logging/dev_log.h"

namespace {

Color ColorOf(Renderer& renderer) {
    const auto* const sprite = dynamic_cast<SpriteRenderer*>(&renderer);
    // A sprite has a colour of its own; other renderers are read, and in Recolor written, through
    // their material.
    return sprite ? sprite->color : renderer.OwnMaterial()->GetColor();
}

void Recolor(Renderer& renderer, Color color) {
    if (auto* const sprite = dynamic_cast<SpriteRenderer*>(&renderer)) {
        sprite->color = color;
    } else {
        renderer.OwnMaterial()->SetColor(color);
    }
}

} // namespace

void PaletteCycler::CycleRegular(int index) {
    const int count = static_cast<int>(regularPalettes.size());
    // With three palettes, index -1 gives (-1 + 3) % 3 = 2. The test on the count keeps an empty
    // list from dividing by zero.
    if (count > 0) StartSequence(BlendTo(regularPalettes[(index % count + count) % count]));
}

void PaletteCycler::SetPalette(const Palette& palette) {
    if (includeCamera && backgroundCamera) backgroundCamera->backgroundColor = palette.camColor;
    for (std::size_t i = 0; i < affectedRenderers.size(); ++i) {
        if (affectedRenderers[i]) {
            Recolor(*affectedRenderers[i], ColorAt(palette, i));
        } else {
            DevLog::LogWarning(this, "", "Tried to set colors for [NULL] renderer. Skipping instead");
        }
    }
}

// The target is taken by value, so the sequence keeps its own copy between frames even if the
// palette lists change.
Sequence PaletteCycler::BlendTo(Palette target) {
    const Palette start = CurrentPalette();
    Palette blend = start;
    // A cycleLerpTime of zero skips the loop, and with it the division, and the target is set at
    // once.
    for (float elapsed = 0; elapsed < cycleLerpTime;) {
        const float progress = elapsed / cycleLerpTime;
        blend.camColor = Math::Lerp(start.camColor, target.camColor, progress);
        for (std::size_t i = 0; i < start.rendererColors.size(); ++i) {
            // A renderer for which the target has no colour turns white from the first frame
            // instead of blending.
            const float share = i < target.rendererColors.size() ? progress : 1;
            blend.rendererColors[i] = Math::Lerp(start.rendererColors[i], ColorAt(target, i), share);
        }
        SetPalette(blend);
        elapsed += Time::Delta();
        co_await NextFrame();
    }
    // Progress stays below 1 inside the loop, so the exact target is written here.
    SetPalette(target);
}

PaletteCycler::Palette PaletteCycler::CurrentPalette() const {
    Palette palette{.camColor = Color::White()};
    if (backgroundCamera) palette.camColor = backgroundCamera->backgroundColor.value_or(Color::White());
    for (const Ref<Renderer>& renderer : affectedRenderers) {
        if (!renderer) DevLog::LogWarning(this, "", "Tried to lerp color for [NULL] renderer. Skipping instead.");
        // A missing renderer still adds an entry, or the colours after it would move to the wrong
        // renderers.
        palette.rendererColors.push_back(renderer ? ColorOf(*renderer) : Color::White());
    }
    return palette;
}

Color PaletteCycler::ColorAt(const Palette& palette, std::size_t index) const {
    if (index < palette.rendererColors.size()) return palette.rendererColors[index];
    DevLog::LogWarning(this, "", "Tried to assign a rendere color whose index does not exist. Setting white instead.");
    return Color::White();
}
