// The real battle in a sandbox: units can be set out at will, reached by touch, and made to fight.
#pragma once

#include <vector>

#include "battle/units/team.h"
#include "driver/driver.h"
#include "game/cards/card_id.h"
#include "modes/framework/world_data.h"

class GridSquare;
class Pawn;
class Sandbox;
class WorldController;

struct BattlePlan {
    struct Unit {
        CardID id;
        Team team;
        Vector2Int square;
        int stars = 1;
    };

    // Two teams of any heroes, with equal numbers and stars, on a field of any size and at either speed.
    static BattlePlan Draw(std::uint64_t seed);

    WorldData world;
    std::vector<Unit> units;
    float speed = 1;
    std::uint64_t seed = 0;
};

struct BattleOutcome {
    Team winner = Team::INVALID; // when it was still running after five minutes of battle time
    int frames = 0;
    std::vector<float> health; // that each unit of the plan had left

    bool operator==(const BattleOutcome&) const = default;
};

class Battlefield {
public:
    // Waits for the launched game to start, and takes it over.
    explicit Battlefield(Driver& driver, const WorldData& world = {});

    Sandbox& Units() const { return *sandbox; }
    WorldController& World() const;

    // Row -1 is the bench.
    GridSquare& Square(Vector2Int at) const;

    // In the driver's pixels. A finger is aimed at where the chest of a unit on the square would be.
    static Vector2 ScreenPoint(const Vector3& world);
    Vector2 Aim(Vector2Int at) const;
    void Tap(Vector2Int at) const;
    void Drag(Vector2Int from, Vector2Int to) const;

    // Replaces field and units, and waits for the rigs.
    void SetOut(const BattlePlan& plan);
    // The same between two frames, as a round's units are placed.
    void Place(const BattlePlan& plan);
    BattleOutcome Fight(const BattlePlan& plan);

private:
    Driver& driver;
    Ref<Sandbox> sandbox;
    std::vector<Ref<Pawn>> planned;
};
