// Lists the bonuses that legendary heroes give: to the player those in the active team's slots, and to the enemy those
// on the field, each card once. The units apply them; this also plants the legendary's banner beside the field.
#pragma once

#include <array>
#include <vector>

#include "battle/team/team_bonus.h"
#include "battle/units/team.h"
#include "game/root/game_behaviour.h"
#include "game/run/run_state.h"

class TeamBonusVisual;
struct UnitAsset;

class TeamBonusController : public GameBehaviour {
public:
    bool PlayerHasBonus() const { return !playerBonuses.empty(); }
    bool EnemyHasBonus() const { return !enemyBonuses.empty(); }

    // None for an invalid team.
    const std::vector<TeamBonusSource>* GetTeamBonuses(Team team) const;
    bool ContainsTeamBonusFromLegendary(CardID id) const; // of the enemy

    void RecalculateTeamBonus();
    void SetupCurrentDeck();
    void SetupCurrentEnemyBonus();
    void AddBonusType(const TeamBonusSource& source, Team team);
    void SetBonusVisualsActive(bool active) const;

    Event<> onPlayerBonusChanged;
    Event<> onEnemyBonusChanged;

    // Set by the scene, on opposite sides of local x = 0.
    Ref<Node> fieldBoostSocket;
    Ref<Node> enemyFieldBoostSocket;

private:
    void OnInitialize() override;
    void OnRunStateChanged(RunState state);

    // Without a legendary the socket is left empty.
    void UpdateFieldVisuals(const UnitAsset* legendary, Team team);

    std::vector<TeamBonusSource> playerBonuses;
    std::vector<TeamBonusSource> enemyBonuses;
    std::array<Ref<TeamBonusVisual>, 2> bonusVisuals; // the player's and the enemy's
    bool isInitialized = false;
};

// On a new child of `parent`, with its sockets.
TeamBonusController& BuildTeamBonuses(Node& parent);

// The banners, under the ids by which the legendary heroes name them.
void RegisterTeamBonusVisuals();
