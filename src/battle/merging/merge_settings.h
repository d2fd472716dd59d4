// The timing and the effects of a merge. The delays count in seconds from its start.
#pragma once

#include "engine/assets/template_reference.h"
#include "game/settings/art_settings.h"

struct ArtSettings::MergeSettings {
    float sourcePawnDestroyDelay = 0.6f;
    float totalDelay = 1.85f;
    float sourcePawnDestroy3StarDelay = 0.6f;
    float total3StarDelay = 1.85f;
    TemplateReference mergeDisappearParticle;
    TemplateReference mergeFusionParticle;
    TemplateReference mergeStartParticleThreeStar;
    TemplateReference mergeTransformParticleThreeStar;
    TemplateReference mergeDisappearParticleThreeStar;
    TemplateReference mergeFusionParticleThreeStar;

    RECORD(MergeSettings, sourcePawnDestroyDelay, totalDelay, sourcePawnDestroy3StarDelay, total3StarDelay,
           mergeDisappearParticle, mergeFusionParticle, mergeStartParticleThreeStar, mergeTransformParticleThreeStar,
           mergeDisappearParticleThreeStar, mergeFusionParticleThreeStar);

    static MergeSettings Authored();

    // Until the unit changes, and from then until the end.
    float FirstDelay(int starLevel) const {
        return starLevel == 3 ? sourcePawnDestroy3StarDelay : sourcePawnDestroyDelay;
    }
    float SecondDelay(int starLevel) const {
        return (starLevel == 3 ? total3StarDelay : totalDelay) - FirstDelay(starLevel);
    }
};
