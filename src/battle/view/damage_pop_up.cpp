/*
 * Fills pooled pop-ups with an amount, coloured and scaled by settings, and shows a trait badge
 * where colour alone does not tell the cause. Spawn activates a pop-up and Show sets all that
 * varies between uses, since the same object is shown again and again. Close hands it back to the
 * pool. Until then the pool sets it to its spawn position on each late update.
 */
#include "battle/view/damage_pop_up.h"

#include "battle/traits/trait_settings.h"
#include "battle/units/trait_icon.h"
#include "engine/animation/animator.h"
#include "engine/records/data_file.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "framework/text/set_text.h"
#include "game/player/player_controller.h"
#include "game/settings/art_settings.h"
#include "game/settings/game_settings.h"

namespace {

constexpr int preparedPopUps = 10;

bool IsHealing(TraitType trait) {
    return trait == TraitType::Heal || trait == TraitType::HealOnKill;
}

} // namespace

DamagePopUpSettings DamagePopUpSettings::Authored() {
    return LoadDataFile<DamagePopUpSettings>("battle/damage_pop_up.json");
}

float DamagePopUpSettings::GetScale(float amount, Team team) const {
    // With amounts from 0 to 100, scales from 1 to 2 and a straight curve, 50 lies at 0.5 and
    // gives 1.5. A playerScale of 0.8 then makes that 1.2 over a player's unit.
    const float size = scaleDamageMinMaxScale.Lerp(scaleCurve.Evaluate(scaleDamageValues.InverseLerp(amount)));
    return team == Team::Player ? size * playerScale : size;
}

Color DamagePopUpSettings::GetColor(TraitType trait, Team team) const {
    const bool isPlayer = team == Team::Player;
    Color color = isPlayer ? playerDamageColor : enemyDamageColor;
    // Healing and fire override the team's colour, but the opacity still follows the team.
    if (IsHealing(trait)) color = healColor;
    if (trait == TraitType::FireEffect) color = fireColor;
    return color.WithAlpha(isPlayer ? playerOpacity : 1);
}

void DamagePopUp::OnInitialize() {
    traitIcon->Initialize(GameSettings());
    // Show multiplies this stored scale rather than the current one, or a reused pop-up would keep
    // the factor of its last amount.
    defaultScale = scale->LocalScale();
    // The listener hears only of later changes, so the present speed is applied first.
    SetBattleSpeed(Player().BattleSpeed());
    Player().onBattleSpeedChanged.AddListener(this, &DamagePopUp::SetBattleSpeed);
}

void DamagePopUp::SetBattleSpeed(float speed) {
    animator->SetSpeed(speed);
}

void DamagePopUp::Show(DamagePopUpController& pool, const Vector3& position, const BigValue& amount, TraitType trait,
                       Team team) {
    // Only a pop-up that has never been shown lacks a controller, so reuse skips initialization.
    if (!controller) Initialize(pool);
    controller = pool;
    GetNode().SetActive(true);
    spawnPosition = position;
    HandlePosition();

    const DamagePopUpSettings& settings = *ArtSettings().damagePopUp;
    value->SetColor(settings.GetColor(trait, team));
    value->SetTextNoFormat((IsHealing(trait) ? "+" : "") + amount.ValueString());
    scale->SetLocalScale(defaultScale * settings.GetScale(amount.ToFloat(), team));

    const bool colourSaysIt = IsHealing(trait) || trait == TraitType::FireEffect;
    ShowIcon(colourSaysIt ? TraitType::None : trait);
}

void DamagePopUp::ShowIcon(TraitType trait) {
    const BaseTraitSettings* settings =
        trait != TraitType::None ? GameSettings().traitSettings->GetTrait(trait) : nullptr;
    if (!settings) return traitIcon->GetNode().SetActive(false);

    // There is no count to wait for: the badge shows with the number.
    traitIcon->SetTrait(*settings, nullptr);
    traitIcon->GetNode().SetActive(true);
    RectTransform& rect = RectOf(traitIcon->GetNode());
    // The icon's place depends on the text's width, so Show must set the text first. A width of 60
    // and an offset of 10 put it at -70; its height is kept.
    rect.SetAnchoredPosition({-value->Label().PreferredWidth() - traitIconHorizontalOffset, rect.AnchoredPosition().y});
}

void DamagePopUp::Close() {
    controller->Deactivate(*this);
}

void DamagePopUpController::PreparePopUps() {
    // All ten are active together before being cleared, so that none is reused for the next.
    for (int i = 0; i < preparedPopUps; ++i) Activate();
    ClearActive();
}

DamagePopUp& DamagePopUpController::Spawn(const Vector3& position, const BigValue& amount, TraitType trait, Team team) {
    DamagePopUp& popUp = Activate();
    popUp.Show(*this, position, amount, trait, team);
    return popUp;
}

void DamagePopUpController::OnLateUpdate() {
    for (const Ref<DamagePopUp>& popUp : ActiveItems()) {
        if (popUp) popUp->HandlePosition();
    }
}
