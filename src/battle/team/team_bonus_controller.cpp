/*
 * Rebuilds one list of legendary bonuses per side and keeps one banner per side in step with it. A
 * rebuild clears its list, appends through `AddBonusType`, fires the side's event and only then
 * replaces the banner, so listeners run while the old banner still stands. Landing and hiding are
 * separate: they follow the run state and act on whichever banners exist at that moment.
 */
#include "battle/team/team_bonus_controller.h"

#include "battle/team/team_bonus_visual.h"
#include "battle/team/team_setup_controller.h"
#include "battle/units/pawns_controller.h"
#include "battle/world/world_controller.h"
#include "framework/extensions/utility_extensions.h"
#include "game/cards/cards_controller.h"
#include "game/cards/unit_card.h"
#include "game/run/game_mode_controller.h"

void TeamBonusController::OnInitialize() {
    // Must be set before the call below, which returns at once while the flag is false.
    isInitialized = true;
    SetupCurrentDeck();
    GameMode().onRunStateChanged.AddLazyListener(this, &TeamBonusController::OnRunStateChanged);
}

const std::vector<TeamBonusSource>* TeamBonusController::GetTeamBonuses(Team team) const {
    if (team == Team::Player) return &playerBonuses;
    if (team == Team::Enemy) return &enemyBonuses;
    Log::Warning("[QV27] Invalid team id when requesting team bonuses");
    return nullptr;
}

bool TeamBonusController::ContainsTeamBonusFromLegendary(CardID id) const {
    return std::ranges::count(enemyBonuses, id, &TeamBonusSource::cardSource) > 0;
}

void TeamBonusController::RecalculateTeamBonus() {
    SetupCurrentDeck();
    SetupCurrentEnemyBonus();
}

void TeamBonusController::SetupCurrentDeck() {
    if (!isInitialized) return; // the teams are filled before the battle starts up

    playerBonuses.clear();
    // The side has room for one banner. With legendaries A and B in the slots both bonuses are
    // listed, but `last` ends as B, so B's banner is planted.
    const UnitAsset* last = nullptr;
    for (const TeamSetupSlot& slot : TeamSetupController().ActiveTeamCard().legendaries) {
        const UnitCard* card = slot.IsFilled() ? Cards().GetUnitCard(slot.CardID) : nullptr;
        if (!card) continue;
        last = card->unitAsset;
        AddBonusType({last->legendaryBonus, slot.CardID}, Team::Player);
    }
    onPlayerBonusChanged.Invoke();
    UpdateFieldVisuals(last, Team::Player);
}

void TeamBonusController::SetupCurrentEnemyBonus() {
    enemyBonuses.clear();
    const UnitAsset* last = nullptr;
    for (const Ref<Pawn>& enemy : World().pawns->ActiveEnemyPawns()) {
        // The check reads the list that is being built, so it must have been cleared first. Two
        // enemies with the same card give one entry.
        if (!enemy->UnitAsset().IsLegendaryCard() || ContainsTeamBonusFromLegendary(enemy->CardId())) continue;
        last = &enemy->UnitAsset();
        AddBonusType({last->legendaryBonus, enemy->CardId()}, Team::Enemy);
    }
    onEnemyBonusChanged.Invoke();
    UpdateFieldVisuals(last, Team::Enemy);
}

void TeamBonusController::AddBonusType(const TeamBonusSource& source, Team team) {
    // Apart from `INVALID`, a team that is not the player counts as the enemy here.
    if (team == Team::INVALID) {
        Log::Warning("[QV27] Incorrect team id when generating bonus for team");
    } else if (source.bonus.bonusType == TeamBonusType::Invalid) {
        Log::Warning("[QV27] Incorrect team bonus type when generating bonus list");
    } else {
        (team == Team::Player ? playerBonuses : enemyBonuses).push_back(source);
    }
}

void TeamBonusController::UpdateFieldVisuals(const UnitAsset* legendary, Team team) {
    Node& socket = team == Team::Player ? *fieldBoostSocket : *enemyFieldBoostSocket;
    Ref<TeamBonusVisual>& visual = bonusVisuals[team == Team::Player ? 0 : 1];
    UtilityExtensions::DestroyChildren(socket);
    // The reference is dropped with the node, so without a new legendary `SetBonusVisualsActive`
    // finds null and skips this side.
    visual = nullptr;
    if (!legendary || !legendary->fieldBoostVisuals) return;

    visual = Instantiate<TeamBonusVisual>(legendary->fieldBoostVisuals.Get(), &socket);
    visual->Initialize(*this);
}

void TeamBonusController::OnRunStateChanged(RunState state) {
    if (state == RunState::Menu) SetBonusVisualsActive(false);
    // Several of these states can follow each other. `Spawn` ignores a banner that has already
    // landed, so it falls once until the menu hides it.
    if (state == RunState::PrepareRound || state == RunState::PreparingForBattle ||
        state == RunState::Event_EditSetup) {
        SetBonusVisualsActive(true);
    }
}

void TeamBonusController::SetBonusVisualsActive(bool active) const {
    for (const Ref<TeamBonusVisual>& visual : bonusVisuals) {
        if (!visual) continue;
        if (!active) {
            visual->Restart();
        } else if (visual->GetNode().IsActiveInHierarchy()) {
            visual->Spawn();
        }
    }
}
