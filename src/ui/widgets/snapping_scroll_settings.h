// How the entries of a snapping list grow and brighten as they come to its middle.
#pragma once

#include "engine/math/animation_curve.h"
#include "engine/records/data_file.h"
#include "game/settings/art_settings.h"

struct ArtSettings::SnappingScrollSettings {
    // Over the nearness to the middle: 0 half an entry away or more, 1 in the middle.
    AnimationCurve scale = AnimationCurve::Linear(0, 0.82f, 1, 1);
    AnimationCurve opacity = AnimationCurve::Linear(0, 0.55f, 1, 1);

    RECORD(SnappingScrollSettings, scale, opacity);

    static SnappingScrollSettings Authored() { return LoadDataFile<SnappingScrollSettings>("ui/snapping_scroll.json"); }
};
