// A trait is a special ability of a unit, or an effect that one has left on another unit. Its list hands it the
// battle's triggers, and it overrides one handler for each that it cares about.
#pragma once

#include "battle/traits/trait_resources.h"
#include "battle/traits/trait_settings.h"
#include "battle/units/pawn.h"
#include "framework/events/typed_events.h"

class ITrait : public Object, public IEffectUser {
public:
    ITrait(Pawn& source, const BaseTraitSettings& settings);
    ITrait(const ITrait&) = delete;
    ITrait& operator=(const ITrait&) = delete;
    ~ITrait() override;

    TraitType Type() const { return common.Trait(); }

    // The list calls one of these, once.
    void SetOwner(Pawn& pawn);
    void SetOwner(GridSquare& square);

    // `shot` is the projectile that the trigger is about, if any.
    void CheckTrigger(TraitTriggerType trigger, Projectile* shot);
    virtual void OnTraitRemoved() {}

    // Another trait of this type was to be added.
    virtual void IncrementCounter(Pawn& /*newSource*/) {}

    // With `Count` when the trait begins to act, and with 0 when it stops.
    IntEvent onCountChanged;

protected:
    virtual int Count() const { return 1; }
    void LoadEffects() override {}
    virtual void OnOwnerSet() {}

    virtual void HandleUpdate() {}
    virtual void HandlePrepareForBattle() {}
    virtual void HandleBattleStarts() {}
    virtual void HandleAttackStarts() {}
    virtual void HandleAttackCancelled() {}
    virtual void HandleShootHealProjectile() {}
    virtual void HandleBeforeAttackHits() {}
    virtual void HandleAfterAttackHits() {}
    virtual void HandleEnemyKilled() {}
    virtual void HandleBeforeDamageTaken() {}
    virtual void HandleAfterDamageTaken() {}
    virtual void HandleBattleEnds() {}
    virtual void HandleReset() {}

    // These two announce the count and tint the owner.
    void ShowActive();
    void ShowInactive();
    void SetToActiveColor();
    void SetToInactiveColor();

    // In battle time.
    Sequence WaitFor(float seconds) const;
    bool IsInBattle() const;
    void RemoveFromOwner();

    // Keeps the effect loaded for as long as this trait lives.
    void LoadEffect(ParticleType type);
    ParticleHandle PlayEffect(ParticleType type, Node* at) const;
    void PlayEffectOn(ParticleType type, const GridSquare* square) const;

    // None while the pawn has no rig.
    static Node* SocketOf(const Pawn& pawn, CharacterSocket socket);

    // Builds the look on a socket of the owner, if it has a rig.
    Node* AttachLook(const TemplateReference& look, CharacterSocket socket) const;

    Ref<Pawn> source; // whose ability this is
    Ref<Pawn> owner;  // who carries it; none on a square
    Ref<GridSquare> gridSquare;
    Ref<Projectile> projectile; // of the trigger that is being handled

private:
    void Handle(TraitTriggerType trigger);

    const BaseTraitSettings& common;
    Gradient colorGradient;
    GradientBlender::GradientBlenderHandle activeBlenderHandle{};
};

template <class T>
class BaseTrait : public ITrait {
public:
    BaseTrait(Pawn& source, const T& settings) : ITrait(source, settings), settings(settings) {}

protected:
    const T& settings;
};

// Shows as active from the start of each attack until it lands or is broken off.
template <class T>
class BaseOnHitTrait : public BaseTrait<T> {
public:
    using BaseTrait<T>::BaseTrait;

protected:
    // Ahead of the hit's own damage.
    virtual void OnHit() = 0;

private:
    void HandleAttackStarts() override { this->ShowActive(); }
    void HandleAttackCancelled() override { this->ShowInactive(); }
    void HandleReset() override { this->ShowInactive(); }

    void HandleBeforeAttackHits() override {
        this->ShowInactive();
        OnHit();
    }
};
