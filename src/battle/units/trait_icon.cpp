/*
 * Shows a trait's icon and colours, and turns counts from an optional event into visibility, a
 * number and a particle burst. SetTrait hides the badge and subscribes it; from then on
 * HandleOnTraitActive drives it, with the delayed burst run by the game's root.
 */
#include "battle/units/trait_icon.h"

#include "battle/presentation/effect_controller.h"
#include "battle/traits/trait_settings.h"
#include "engine/ui/image.h"
#include "framework/text/set_text_core.h"
#include "game/root/game_controller.h"
#include "ui/traits/trait_color_scheme.h"

namespace {

// The badge may be gone by then.
Sequence FireAfter(Ref<TraitIcon> badge, float delay) {
    co_await Seconds(delay);
    if (badge) badge->FireParticle();
}

} // namespace

void TraitIcon::Initialize(const GameSettings& settings) {
    colorScheme->Initialize(settings);
}

void TraitIcon::SetTrait(const BaseTraitSettings& settings, IntEvent* counter) {
    GetNode().SetActive(false);
    icon->SetSprite(settings.icon);
    if (counter) counter->AddListener(this, &TraitIcon::HandleOnTraitActive);
    colorScheme->SetTrait(settings.Trait());
}

// A count of 0 hides the badge, 1 shows it without a number, and 3 shows it with the number 3;
// both of the latter also start a burst.
void TraitIcon::HandleOnTraitActive(int count) {
    GetNode().SetActive(count != 0);
    countText->GetNode().SetActive(count >= 2);
    if (count >= 2) countText->SetText(count);
    if (count != 0) FireParticleDelayed();
}

void TraitIcon::FireParticleDelayed() {
    // A delay of zero or less fires at once, with no sequence.
    if (particleFireDelay <= 0) return FireParticle();
    if (const Ref<GameController> root = GameController::Current()) {
        root->StartSequence(FireAfter(Ref<TraitIcon>(this), particleFireDelay));
    }
}

void TraitIcon::FireParticle() {
    if (!particleTransform) return;
    if (const Ref<GameController> root = GameController::Current()) {
        root->effects->PlayBurst(traitActivateParticle, particleTransform.Get());
    }
}
