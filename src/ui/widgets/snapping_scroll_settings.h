// How the entries of a snapping list grow and brighten as they come to its middle.
#pragma once

#include "engine/math/animation_curve.h"
#include "engine/math/scalar.h"
#include "engine/records/data_file.h"
#include "game/settings/art_settings.h"

struct ArtSettings::SnappingScrollSettings {
    // An entry half its width from the middle, or further, has these; one in the middle is whole.
    float unfocusedOpacity = 0.5f;
    float unfocusedScale = 0.75f;
    // Over the nearness to the middle, from 0 half an entry away to 1 in the middle: how far along to whole it is.
    AnimationCurve transitionCurve = AnimationCurve::EaseInOut(0, 0, 1, 1);

    RECORD(SnappingScrollSettings, unfocusedOpacity, unfocusedScale, transitionCurve);

    static SnappingScrollSettings Authored() { return LoadDataFile<SnappingScrollSettings>("ui/snapping_scroll.json"); }

    float GetOpacity(float progress) const {
        return Math::Lerp(unfocusedOpacity, 1.0f, transitionCurve.Evaluate(progress));
    }
    float GetScale(float progress) const {
        return Math::Lerp(unfocusedScale, 1.0f, transitionCurve.Evaluate(progress));
    }
};
