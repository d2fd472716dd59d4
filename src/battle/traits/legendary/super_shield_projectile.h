// The thrown shield. It flies to the far edge and back, hurting the enemies that it passes, until its thrower catches
// it or it leaves the field behind them. It moves only when its trait steps it.
#pragma once

#include <vector>

#include "framework/time/timer.h"
#include "game/audio/pooled_audio_source.h"
#include "game/root/game_behaviour.h"

class Animator;
class GridSquare;
class ParticleSystem;
class Pawn;
struct SuperShieldSettings;

class SuperShieldProjectile : public GameBehaviour {
public:
    static constexpr float OffScreenOffset = 3; // world units beyond the field

    void Launch(Pawn& thrower, const GridSquare& start, const Vector3& end, const SuperShieldSettings& flight);
    void HandleUpdate() override;

    Event<> onReachedEnd; // caught or lost
    Event<> onHitEnemy;

    // Set by the template.
    float aliveAfterPickUpTime = 1; // seconds; less than the thrower takes to recover
    Ref<Node> gameObjectToDisable;
    Ref<Animator> animator;
    Ref<ParticleSystem> trail;

private:
    void OnDestroyed() override { StopFlightSound(); }
    void SetBattleSpeed(float speed);
    void AimAtColumns(int first, int last);
    void Fly(float seconds);
    void HurtEnemies();
    bool IsInReachOfOwner() const;
    void Catch();
    void StopFlightSound();

    Ref<Pawn> owner;
    const SuperShieldSettings* settings = nullptr;
    int row = 0;
    std::vector<Ref<GridSquare>> targetSquares;
    Vector3 startPos;
    Vector3 endPos;
    Vector3 offScreenPosition;
    TickingTimer damageTimer;
    TickingTimer aliveAfterPickupTimer; // started by the catch
    SampleHandle flyingAudioSource;
    bool isFlyingBackwards = false;
    float time = 0; // 1 at the far edge
    float damage = 0;
};
