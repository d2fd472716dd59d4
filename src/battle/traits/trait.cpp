/*
 * Carries what traits have in common: attachment, trigger dispatch, tint, waiting and effects.
 * SetOwner attaches the trait, after which triggers arrive through CheckTrigger and Handle picks
 * the matching virtual handler. The tint, WaitFor, IsInBattle and PlayEffect dereference the
 * owner, so a trait on a square, which has none, must not use them.
 */
#include "battle/traits/trait.h"

#include "battle/grid/grid_square.h"
#include "battle/presentation/character.h"
#include "battle/projectiles/projectile.h"
#include "battle/traits/traits_controller.h"
#include "game/run/game_mode_controller.h"

// The settings are kept by reference and must outlive the trait. The tint runs from white at 0 to
// the active colour at 1.
ITrait::ITrait(Pawn& source, const BaseTraitSettings& settings)
    : source(source),
      common(settings),
      colorGradient(Gradient::Through({{0, Color::White()}, {1, settings.activeColor}})) {}

ITrait::~ITrait() {
    // The owner may be gone by now, or was never set for a trait on a square.
    if (owner) owner->GradientBlender().RemoveGradient(activeBlenderHandle);
    UnloadEffects.InvokeGuarded(*this);
}

void ITrait::SetOwner(Pawn& pawn) {
    owner = pawn;
    // Effects are requested before OnOwnerSet, so that hook can already play them.
    LoadEffects();
    OnOwnerSet();
}

// OnOwnerSet is not called here, so setup placed in that hook runs for pawns only.
void ITrait::SetOwner(GridSquare& square) {
    gridSquare = square;
    LoadEffects();
}

void ITrait::CheckTrigger(TraitTriggerType trigger, Projectile* shot) {
    // Damage that a handler deals can come back to this trait as another trigger.
    const Ref<Projectile> outer = std::exchange(projectile, shot);
    Handle(trigger);
    // If a handler for shot A causes a trigger with shot B, the inner call sets B and puts A back
    // on its way out, so the rest of the outer handler still sees A. The outermost call restores
    // whatever was there before it.
    projectile = outer;
}

void ITrait::Handle(TraitTriggerType trigger) {
    // There is no default, so a trigger without a case does nothing. A new trigger needs both a
    // virtual handler and a case here.
    switch (trigger) {
        case TraitTriggerType::Update:
            return HandleUpdate();
        case TraitTriggerType::BeforeDamageTaken:
            return HandleBeforeDamageTaken();
        case TraitTriggerType::AfterDamageTaken:
            return HandleAfterDamageTaken();
        case TraitTriggerType::EnemyKilled:
            return HandleEnemyKilled();
        case TraitTriggerType::AfterAttackHits:
            return HandleAfterAttackHits();
        case TraitTriggerType::BattleStarts:
            return HandleBattleStarts();
        case TraitTriggerType::BeforeAttackHits:
            return HandleBeforeAttackHits();
        case TraitTriggerType::AttackStarts:
            return HandleAttackStarts();
        case TraitTriggerType::Reset:
            return HandleReset();
        case TraitTriggerType::PrepareForBattle:
            return HandlePrepareForBattle();
        case TraitTriggerType::AttackCancelled:
            return HandleAttackCancelled();
        case TraitTriggerType::BattleEnds:
            return HandleBattleEnds();
        case TraitTriggerType::IsAboutToHeal:
            return HandleShootHealProjectile();
    }
}

void ITrait::ShowActive() {
    onCountChanged.Invoke(Count());
    SetToActiveColor();
}

void ITrait::ShowInactive() {
    onCountChanged.Invoke(0);
    SetToInactiveColor();
}

void ITrait::SetToActiveColor() {
    GradientBlender& blender = owner->GradientBlender();
    // Removing the earlier gradient first keeps repeated activations from stacking tints.
    blender.RemoveGradient(activeBlenderHandle);
    activeBlenderHandle = blender.AddGradient(colorGradient, common.switchToActiveTime,
                                              GradientBlender::GradientCompletionBehaviour::Stay);
}

void ITrait::SetToInactiveColor() {
    // The handle is kept while the gradient runs backwards, so the next activation or the
    // destructor can still remove it.
    owner->GradientBlender().SetBehaviourForCurve(
        activeBlenderHandle, GradientBlender::GradientCompletionBehaviour::Reverse, common.switchToInactiveTime);
}

Sequence ITrait::WaitFor(float seconds) const {
    // Counts the owner's delta time, read after each frame. With steps of 0.2, a wait of 0.5
    // passes 0.2 and 0.4 and ends at 0.6, after three frames. Zero or less does not wait at all.
    for (float waited = 0; waited < seconds; waited += owner->DeltaTime()) co_await NextFrame();
}

bool ITrait::IsInBattle() const {
    // A benched unit is not in battle even while the run is.
    return owner->GameMode().RunState() == RunState::Battle && !owner->Benched();
}

void ITrait::RemoveFromOwner() {
    owner->traits->Remove(*this);
}

void ITrait::LoadEffect(ParticleType type) {
    // Loading goes through the source, which is known even when the trait sits on a square.
    if (source) source->Effects().PreloadEffect(type, *this);
}

ParticleHandle ITrait::PlayEffect(ParticleType type, Node* at) const {
    return owner->Effects().PlayBurst(type, at);
}

void ITrait::PlayEffectOn(ParticleType type, const GridSquare* square) const {
    if (square) PlayEffect(type, square->particleSocket.Get());
}

Node* ITrait::SocketOf(const Pawn& pawn, CharacterSocket socket) {
    const Character* rig = pawn.GetCharacter();
    return rig ? rig->GetSocket(socket) : nullptr;
}

Node* ITrait::AttachLook(const TemplateReference& look, CharacterSocket socket) const {
    Node* parent = SocketOf(*owner, socket);
    // The result is null for an empty template reference, a missing rig or a missing socket, so
    // callers have to test it.
    return look && parent ? &Instantiate(look.Get(), parent) : nullptr;
}
