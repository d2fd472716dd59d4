/*
 * Launch prepares one flight, and each HandleUpdate then advances it by the owner's delta time.
 * `time` climbs from 0 to 1 on the way out and falls back to 0 on the return, and both the
 * position and the end of the flight follow from it. Damage runs on its own timer against the
 * squares that AimAtColumns chose last. Launch has to come first, because the update uses the
 * owner and the settings without testing them.
 */
#include "battle/traits/legendary/super_shield_projectile.h"

#include "battle/grid/dynamic_grid.h"
#include "battle/traits/trait_settings.h"
#include "battle/units/pawn.h"
#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "game/audio/audio_service.h"
#include "game/player/player_controller.h"

void SuperShieldProjectile::Launch(Pawn& thrower, const GridSquare& start, const Vector3& end,
                                   const SuperShieldSettings& flight) {
    Initialize(thrower);
    owner = thrower;
    // Only the address is kept, so the settings must outlive the flight.
    settings = &flight;
    // Fixed for the whole flight: a thrower with 50 damage and a factor of 0.4 deals 20 on each
    // tick.
    damage = thrower.Damage() * flight.projectileDamage;
    damageTimer.duration = flight.projectileTick;
    damageTimer.Start();

    const bool right = thrower.IsFacingRight();
    const DynamicGrid& grid = thrower.Grid();
    row = start.position.y;
    // Needs the owner, row and settings from above. On a field 8 columns wide, a start at column 3
    // gives columns 2 to 7 when facing right and 0 to 4 when facing left, so the thrower's own
    // column is included.
    AimAtColumns(right ? start.position.x - 1 : 0, right ? grid.Size().x - 1 : start.position.x + 1);
    startPos = offScreenPosition = start.Position();
    endPos = end;
    offScreenPosition.x = grid.GetEdgeXPosition(!right) + (right ? -OffScreenOffset : OffScreenOffset);
    SetPosition(startPos);

    flyingAudioSource = Audio().PlayLooping(flight.flyingSampleID);
    // The event only reports later changes, so the current speed is applied by hand. This paces
    // the look alone; the movement gets its pace from the owner's delta time.
    SetBattleSpeed(Player().BattleSpeed());
    Player().onBattleSpeedChanged.AddListener(this, &SuperShieldProjectile::SetBattleSpeed);
}

void SuperShieldProjectile::SetBattleSpeed(float speed) {
    animator->SetSpeed(speed);
    trail->SetSimulationSpeed(speed);
}

void SuperShieldProjectile::AimAtColumns(int first, int last) {
    const std::vector<GridSquare*> band =
        owner->Grid().GetGridSquaresInRectangle(first, last, row - settings->yRange, row + settings->yRange);
    targetSquares.assign(band.begin(), band.end());
}

void SuperShieldProjectile::HandleUpdate() {
    if (!aliveAfterPickupTimer.HasStarted()) {
        Fly(owner->DeltaTime());
        return;
    }
    aliveAfterPickupTimer.HandleUpdate(owner->DeltaTime());
    if (aliveAfterPickupTimer.IsDone()) GetNode().Destroy();
}

void SuperShieldProjectile::Fly(float seconds) {
    // `time` is not clamped: a step of 0.05 from 0.98 gives 1.03, and the return then counts down
    // from there.
    time += (isFlyingBackwards ? -seconds : seconds) * settings->projectileMovementSpeed;
    SetPosition(Math::Lerp(startPos, endPos, settings->projectileMovementCurve.Evaluate(time)));
    damageTimer.HandleUpdate(seconds);
    if (damageTimer.IsDone()) HurtEnemies();

    if (!isFlyingBackwards) {
        if (time < 1) return;
        isFlyingBackwards = true;
        // At the turn `time` is about 1, where the interpolation lies near endPos, so the start
        // can be swapped without a visible jump. The same countdown to 0 now leads past the
        // thrower and off the field.
        startPos = offScreenPosition;
        AimAtColumns(0, owner->Grid().Size().x - 1);
    } else if (time <= 0) {
        // Reached when the thrower is dead or never came within reach. The event still has to
        // fire, since the trait ends its active state through it.
        GetNode().Destroy();
        onReachedEnd.Invoke();
    } else if (IsInReachOfOwner()) {
        Catch();
    }
}

void SuperShieldProjectile::HurtEnemies() {
    // Restarted whether or not anyone is hit. An enemy that stays within the radius for several
    // ticks is hurt on each of them.
    damageTimer.Start();
    const float radius = settings->projectileDamageRadius * GridSquare::size;
    bool hasHit = false;
    for (const Ref<GridSquare>& square : targetSquares) {
        const Pawn* pawn = square ? square->OccupyingPawn() : nullptr;
        if (!pawn || !pawn->IsAlive() || pawn->Team() == owner->Team()) continue;
        // Measured in x and y only. The radius setting counts in squares: 1.5 with squares of size
        // 2 reaches 3 world units.
        if (glm::distance(Vector2(square->Position()), Vector2(Position())) > radius) continue;
        square->HandleDealDamage(*owner, damage);
        hasHit = true;
    }
    // Fires once per tick however many were hit, so the trait shakes the battle once.
    if (hasHit) onHitEnemy.Invoke();
}

bool SuperShieldProjectile::IsInReachOfOwner() const {
    return owner->IsAlive() && std::abs(owner->Position().x - Position().x) <= settings->projectilePickUpDistance;
}

void SuperShieldProjectile::Catch() {
    gameObjectToDisable->SetActive(false);
    trail->Stop();
    // The node lingers after the catch, and the trait must keep stepping it for this timer to run
    // out. It stops doing so once its recovery ends, hence the limit on this time.
    aliveAfterPickupTimer.duration = aliveAfterPickUpTime;
    aliveAfterPickupTimer.Start();
    onReachedEnd.Invoke();
    StopFlightSound();
    Audio().Play(settings->catchSampleID);
}

void SuperShieldProjectile::StopFlightSound() {
    if (flyingAudioSource) flyingAudioSource->StopLooping();
}
