/*
 * Runs one unit on the board, from its card and star level to its death or removal. OnInitialize
 * has to come first, as it creates the AI and the trait list; then SetPawnValues or SetBossPawn
 * gives the unit its card, which most getters read. Each frame HandleUpdate drives AI, movement,
 * colours and traits. Changes of the run state reach the traits as triggers, unless the unit is
 * benched. `startingSquare` remembers where the unit belongs, so that it can go back there after a
 * battle or a drag.
 */
#include "battle/units/pawn.h"

#include <stdexcept>

#include "battle/grid/dynamic_grid.h"
#include "battle/presentation/character.h"
#include "battle/traits/traits_controller.h"
#include "battle/units/pawn_health_bar.h"
#include "battle/units/pawn_settings.h"
#include "battle/units/pawns_controller.h"
#include "battle/units/trait_icon.h"
#include "battle/world/world_controller.h"
#include "engine/records/data_file.h"
#include "engine/time/time.h"
#include "framework/extensions/utility_extensions.h"
#include "framework/logging/dev_log.h"
#include "framework/text/set_text_core.h"
#include "game/cards/card_collection_controller.h"
#include "game/cards/cards_controller.h"
#include "game/player/player_controller.h"
#include "game/run/game_mode_controller.h"
#include "modes/campaign/boss_settings.h"
#include "modes/campaign/campaign_game_mode.h"
#include "ui/pages/ui_page_controller.h"
#include "ui/traits/trait_display.h"

ArtSettings::PawnSettings ArtSettings::PawnSettings::Authored() {
    return LoadDataFile<PawnSettings>("battle/pawn.json");
}

void Pawn::OnInitialize() {
    healthBar->Initialize(*this);
    traitDisplay->Initialize(*this);
    traitIcon->Initialize(GameSettings());
    CreateComponents();
    traits = std::make_shared<PawnTraitsController>(*this);

    Player().onBattleSpeedChanged.AddLazyListener(this, &Pawn::SetBattleSpeed);
    SetBattleSpeed(Player().BattleSpeed());
    Player().OnPlacementLimitChanged.AddLazyListener(this, &Pawn::OnFieldCountChanged);
    Pawns().onActivePlayerPawnsChanged.AddLazyListener(this, &Pawn::OnFieldCountChanged);
    GameMode().onRunStateChanged.AddLazyListener(this, &Pawn::OnRunStateChanged);
    CardCollection().onCardLeveled.AddLazyListener(this, &Pawn::OnCardLevelChanged);
    Grid().onBenchMoved.AddLazyListener(this, &Pawn::OnBenchMoved);
}

// A destroyed pawn lasts until the end of the frame, and must not claim its square back meanwhile.
void Pawn::StopListening() {
    Pawns().onActivePlayerPawnsChanged.RemoveListeners(this);
    GameMode().onRunStateChanged.RemoveListeners(this);
    CardCollection().onCardLeveled.RemoveListeners(this);
    Grid().onBenchMoved.RemoveListeners(this);
}

void Pawn::CreateComponents() {
    // A second emplace would destroy the AI that is in use, so a repeated call keeps the first one
    // and only logs.
    if (ai) return DevLog::LogError(this, "", "You're initializing Pawn more than once.");
    ai.emplace(*this);
}

void Pawn::OnEnabled() {
    if (character) character->Sit(seated);
}

// Needs the AI, so CreateComponents must have run. Tints left over from an earlier card are
// dropped here.
void Pawn::TakeCard(UnitCard& card) {
    unitCard = &card;
    unitAsset = card.unitAsset;
    gradientBlender.RemoveAllGradients();
    ai->SetCardData(*unitAsset);
    gridMovement.SetCardData(*unitAsset);
    freeMovement.SetCardData(*unitAsset);
}

void Pawn::SetPawnValues(CardID id, int pawnStarLevel, bool enemyPawn, bool canUseTraits) {
    UnitCard* card = Cards().GetUnitCard(id);
    if (!card) {
        throw std::logic_error("Unable to obtain the card for this CardID: " + EnumName(id) +
                               "EnemyPawn: " + (enemyPawn ? "True" : "False"));
    }
    // The card goes first, since the level, the figure and the trait all depend on it. The check
    // above throws before anything has changed.
    TakeCard(*card);
    SetUnitLevel(card->Level());
    SpawnCharacter(pawnStarLevel, enemyPawn);
    if (canUseTraits) SetMainTrait();
}

void Pawn::SetBossPawn(const BossSettings& settings) {
    UnitCard* card = Cards().GetUnitCard(settings.bossID);
    if (!card) {
        DevLog::LogError("", "Boss settings don't have a valid card id: {0}.Grunt will be used as a placeholder Boss",
                         settings.bossID);
        card = Cards().GetUnitCard(CardID::U_Grunt);
    }
    TakeCard(*card);
    SpawnCharacter(settings.bossStarLevel, true);
    // Must come before SetUnitLevel, which stores the level only for an enemy. Otherwise the boss
    // would keep the level of the player's card.
    SetTeam(::Team::Enemy);
    SetUnitLevel(settings.bossLevel);
    SetMainTrait();
    TurnIntoBoss(settings);
}

void Pawn::TurnIntoBoss(const BossSettings& settings) {
    const auto losses = static_cast<float>(GameMode().campaignGameMode->CampaignLevel().DynamicBossLossCounter());
    bossUnit = true;
    // Each loss weakens the boss, down to a floor. With a reduction of 0.5, a decrease of 0.1 and
    // a floor of 0.2, two losses give 0.3, and four would give 0.1 but stop at 0.2.
    bossDamageReduction = std::max(settings.minDamageReduction,
                                   settings.bossDamageReduction - settings.bossDamageReductionDecrease * losses);
    bossDamageIncrease = std::max(settings.minDamageIncrease,
                                  settings.bossIncreasedDamage - settings.bossIncreasedDamageDecrease * losses);
}

void Pawn::SetUnitLevel(int level) {
    // Only enemies store the level. For a player's unit CardLevel keeps reading the card, and
    // `level` only feeds the label below.
    if (team == ::Team::Enemy) fixedCardLevel = level;
    UpdateMaxHealth();
    ForceRefreshUI();
    levelObject->SetActive(level > 1);
    levelText->SetText(level);
}

void Pawn::SetTeam(::Team value) {
    team = value;
    ApplyTeamLook();
    // Reads the card, so the unit must have one before it joins the player's team.
    if (team == ::Team::Player) NoteStarVariant();
}

void Pawn::NoteStarVariant() {
    if (unitCard->SetStarVariantSeen(starLevel)) {
        UIPages().OpenNewMerge(*unitAsset, starLevel);
    }
}

CardID Pawn::CardId() const {
    return unitCard->ID;
}

int Pawn::CardLevel() const {
    // 0 stands for no fixed level.
    return fixedCardLevel > 0 ? fixedCardLevel : unitCard->Level();
}

float Pawn::AttackSpeed() const {
    return unitAsset->GetAttackSpeed(starLevel);
}

Vector2Int Pawn::Range() const {
    return {unitAsset->unitRangeX, unitAsset->unitRangeY};
}

bool Pawn::MeleeShortRange() const {
    // Both axes have to be short: a range of 1 by 2 does not count as melee.
    return RangeX() <= 1 && RangeY() <= 1;
}

bool Pawn::DiagonalAttack() const {
    return unitAsset->attackDiagonally;
}

bool Pawn::UsesRangedWeapon() const {
    return unitAsset->projectileBased;
}

// Raises the number and the maximum health, but leaves the figure alone; SetStarLevel applies the
// look afterwards. False means that the unit was at the top already and nothing changed.
bool Pawn::TryStarLevelUp() {
    if (starLevel >= maxStarLevel) return false;
    ++starLevel;
    if (team == ::Team::Player) {
        DevLog::Log("", "[Star Variant] Player saw {0} ({1})", CardId(), starLevel);
        NoteStarVariant();
    }
    UpdateMaxHealth();
    return true;
}

void Pawn::SetStarLevel(int level) {
    // Climbs one star at a time, so that a player's unit going from 1 to 3 has both 2 and 3 noted
    // as seen. It never lowers the level.
    while (starLevel < level) {
        if (!TryStarLevelUp()) return;
    }
    ApplyStarLevel(starLevel, false, nullptr);
    ForceRefreshUI();
}

DynamicGrid& Pawn::Grid() const {
    return *World().grid;
}

PawnsController& Pawn::Pawns() const {
    return *World().pawns;
}

float Pawn::DeltaTime() const {
    // At a battle speed of 2, a frame of 0.02 seconds counts as 0.04 for everything that the unit
    // times with this.
    return Time::Delta() * battleSpeed;
}

float Pawn::SquaredDistanceTo(const GameBehaviour& other) const {
    Vector3 offset = other.Position() - Position();
    // Shortens the distance along x, so that targets to the side seem nearer. With a bias of 0.5,
    // an offset of 2 by 1 gives 1.5² + 1² = 3.25 instead of 5. Offsets within the bias count as 0.
    offset.x = std::max(0.0f, std::abs(offset.x) - unitAsset->targetingBiasX);
    return glm::dot(offset, offset);
}

bool Pawn::TryPlaceOnSquare(GridSquare& square, bool teleport) {
    if (!GridObject::TryPlaceOnSquare(square, teleport)) return false;
    ai->EndWalkBack();
    startingSquare = square;
    // Comes before the lines below, which read the new value of `benched`.
    SetBenched(square.benchSquare);
    UtilityExtensions::Show(healthBar, !benched);
    UpdateSortingLayer(benched, false);
    UpdateStatsUiPosition();
    return true;
}

void Pawn::ReturnToStartingPosition() {
    if (!startingSquare) throw std::logic_error("Can't return to starting position, startingSquare is null.");
    // Goes around TryPlaceOnSquare, so `startingSquare` stays as it is.
    HandleTeleport(*startingSquare);
    SetBenched(startingSquare->benchSquare);
    UpdateSortingLayer(benched, false);
    SetFacingDirection(team == ::Team::Enemy);
}

// Puts back only the position and the sorting; which square is occupied is not touched.
void Pawn::ReturnToInitialDragPosition() {
    SetPosition(startingSquare->Position());
    UpdateSortingLayer(benched, false);
}

void Pawn::HandleTeleport(GridSquare& destination) {
    // Released before the new square is taken. The other way round, the unit would give up the
    // square that it has just occupied.
    TryUnoccupyCurrentSquare();
    TryOccupySquare(destination);
    SetPosition(destination.Position());
}

void Pawn::LeaveGrid() {
    gridMovement.Abort();
    TryUnoccupyCurrentSquare();
}

void Pawn::SetBenched(bool value) {
    if (value != benched) ai->SetBenched(value);
    // True only on the step from the bench to the field, as the exchange returns the old value.
    const bool entersField = std::exchange(benched, value) && !value;
    if (benched) RestartBenchTimer();
    // A benched unit's traits don't hear of run states, as OnRunStateChanged returns early. One
    // that enters the field during preparation gets the missed trigger here.
    if (entersField && GameMode().RunState() == RunState::PreparingForBattle) {
        TriggerTraits(TraitTriggerType::PrepareForBattle);
    }
}

void Pawn::SetPickedUp(bool value) {
    pickedUp = value;
    if (pickedUp) ai->EndWalkBack();
    CheckSeatedState(false);
}

void Pawn::HandleUpdate() {
    const float deltaTime = DeltaTime();
    // A stun halts only AI and movement. Colours and the traits' Update go on, so effects on the
    // unit keep running.
    if (!isStunned) ComponentsUpdate(deltaTime);
    if (benched && !seated && character) SwingOnBench(deltaTime);
    PlaceOverhead();
    gradientBlender.UpdateBlending(deltaTime);
    if (character && !mergingAway) character->SetSpriteColor(GetColor() * gradientBlender.BlendedColor());
    TriggerTraits(TraitTriggerType::Update);
}

void Pawn::ComponentsUpdate(float deltaTime) {
    // The AI goes first, as its answers below decide which movement runs in this frame. At most
    // one of the two does.
    ai->HandleUpdate(deltaTime);
    if (ai->ShouldUpdateMoving()) {
        gridMovement.HandleUpdate(deltaTime);
    } else if (ai->ShouldUpdateFreeMovement()) {
        freeMovement.HandleUpdate(deltaTime);
    }
}

void Pawn::SwingOnBench(float deltaTime) {
    benchStandAttackTimer -= deltaTime;
    if (benchStandAttackTimer > 0) return;
    const RunState state = GameMode().RunState();
    // No swings while a battle's outcome is being shown, but the timer starts again all the same,
    // so the next try waits a whole interval.
    if (state != RunState::WinningSequence && state != RunState::LosingSequence) StartAttack(1, false);
    RestartBenchTimer();
}

void Pawn::RestartBenchTimer() {
    benchStandAttackTimer = Looks().benchAttackAnimationInterval.GetRandom();
}

void Pawn::OnRunStateChanged(RunState state) {
    // On the bench only the bonus particles follow the run state.
    if (benched) return ShowBonusParticles(GameMode().ShouldShowOutOfBattleVisuals(state));
    if (state == RunState::WinningSequence || state == RunState::LosingSequence) {
        maxShieldSize = 0;
        TriggerTraits(TraitTriggerType::BattleEnds);
    } else if (state == RunState::Battle) {
        TriggerTraits(TraitTriggerType::BattleStarts);
    } else if (state == RunState::PreparingForBattle) {
        TriggerTraits(TraitTriggerType::PrepareForBattle);
    }
}

void Pawn::OnCardLevelChanged(CardID id) {
    // Enemies are left out because their level was fixed when they were set up, even if the player
    // levels the same card.
    if (team == ::Team::Player && CardId() == id) SetUnitLevel(unitCard->Level());
}

void Pawn::OnBenchMoved() {
    // The bench squares have moved, so the unit takes its place again. One that is merging away is
    // left to that movement.
    if (benched && !mergingAway && startingSquare) ReturnToStartingPosition();
}

void Pawn::DoSpawnActions() {
    // A unit on the field drops in first, and Descend changes the run state once it has landed. On
    // the bench the state changes at once. `startingSquare` must be set by now.
    if (!startingSquare->benchSquare) {
        StartSequence(Descend());
        return;
    }
    GameMode().SetRunState(GameMode().CampaignActive() ? RunState::PreparingForBattle : RunState::Event_AddedPawn);
}

Sequence Pawn::Descend() {
    constexpr Vector3 height{0, 25, 0};
    const Vector3 ground = startingSquare->Position();
    for (float progress = 0; progress < 1;) {
        // Progress stops while the unit isn't running, so a pause holds it in the air. With a
        // descent of 0.5 seconds, a step of 0.1 adds a fifth of the way.
        if (IsRunning()) progress += DeltaTime() / Looks().spawnDescentTime;
        SetPosition(Math::Lerp(ground + height, ground, progress));
        co_await NextFrame();
    }
    GameMode().SetRunState(RunState::PreparingForBattle);
}

void Pawn::DoDeathActions() {
    if (deathSequence.IsRunning()) return;
    // An inactive node has no death to show, so the square is simply freed.
    if (!GetNode().IsActiveInHierarchy()) return TryUnoccupyCurrentSquare();
    deathSequence = StartSequence(Die());
}

Sequence Pawn::Die() {
    if (character) character->Die();
    gradientBlender.AddGradient(Looks().deathGradient, Looks().deathGradientDuration,
                                ::GradientBlender::GradientCompletionBehaviour::Once);
    HideUI();
    // Ends at once without a figure. Until it ends, the dying unit still holds its square.
    co_await While([this] { return character && character->IsDeathAnimationPlaying(); });
    TryUnoccupyCurrentSquare();
    GetNode().SetActive(false);
}

void Pawn::ResetAndPickUp() {
    TriggerTraits(TraitTriggerType::Reset);
    // Stopped before ResetHealth, or the sequence would go on to switch off the node that
    // ResetHealth has just switched on.
    deathSequence.Stop();
    HideWeaponEffects();
    ResetHealth();
    LeaveGrid();
}

void Pawn::ResetHealth() {
    SetHealth(maxHealth);
    // Undoes the end of Die, which leaves the node inactive.
    GetNode().SetActive(true);
    if (character) character->Revive();
    gradientBlender.RemoveAllGradients();
    ShowUI();
    ShowBonusParticles(true);
}

void Pawn::DestroySelf() {
    // Comes before the square is released, because OnBenchMoved would occupy it again through
    // ReturnToStartingPosition.
    StopListening();
    TryUnoccupyCurrentSquare();
    ai->Cleanup();
    gridMovement.Cleanup();
    freeMovement.Cleanup();
    ClearBonusParticles();
    StopAllSequences();
    GetNode().Destroy();
    // Comes last, so listeners find the square free and the sequences stopped.
    onDestroyed.Invoke();
}
