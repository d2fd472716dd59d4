/*
 * Carries the arena from a hero roll to a settled battle. The pick loop offers heroes while
 * CardSelected starts a second sequence that places them; the two meet through the level's count
 * of completed rolls and isSpawningMergedCharacter. A challenge is driven by run states: PlayWorld
 * stores the opponent, StartNewRun sets PreparingForBattle, and OnRunStateChanged spawns the
 * rivals and later starts the winning or losing sequence. The opponent has to be stored before the
 * run starts, because the enemy team is drawn by its score.
 */
#include "battle/team/team_bonus_controller.h"
#include "battle/units/pawns_controller.h"
#include "battle/world/world_controller.h"
#include "engine/math/scalar.h"
#include "game/analytics/game_analytics.h"
#include "game/cards/card_collection_controller.h"
#include "game/cards/cards_controller.h"
#include "game/currencies/currency.h"
#include "game/run/game_mode_controller.h"
#include "modes/arena/event_game_mode.h"
#include "screens/arena/battle_end_page.h"
#include "screens/prompts/rate_us.h"
#include "tutorial/tutorial_controller.h"
#include "tutorial/tutorial_settings.h"
#include "ui/hud/top_ui_settings.h"
#include "ui/hud/ui_hud.h"
#include "ui/menu/bottom_ui.h"
#include "ui/pages/ui_page_controller.h"
#include "ui/pick/bench_full_page.h"
#include "ui/pick/character_selection_page.h"
#include "ui/shell/screen_effects.h"
#include "ui/shell/ui_controller.h"

void EventGameMode::StartNewRoll() {
    if (UI().MenuButtons().MenuState() != MenuState::Events) return;
    if (Tutorial().IsTutorialBlockingElement(Element::RollHeroesInArenaEvent)) return;
    if (!ActiveLevel() || HasPressedButton()) return;
    // The press is registered before the level is asked, so a roll that the level refuses still
    // blocks the buttons for the half second of buttonTimer. The checks above leave the timer
    // alone.
    PressButton();
    if (!Level().StartNewRoll()) return;
    AnnounceRoll(false);
    World().teamBonus->RecalculateTeamBonus();
    RollHeroes();
}

// The handle keeps the pick loop single: a call during a running loop does nothing, so two loops
// cannot compete over the run state.
void EventGameMode::RollHeroes() {
    if (!rolling.IsRunning()) rolling = StartSequence(DoRollHeroes());
}

Sequence EventGameMode::DoRollHeroes() {
    while (GameMode().RunState() == RunState::DeletePawn) co_await NextFrame();
    while (Level().HasRollsLeft()) {
        // The count before the offer. HeroSelected in ShowTransition moves it on, which ends the
        // wait below: after two picks the loop holds for as long as the count is still 2.
        const int picked = Level().RollsCompleted();
        GameMode().SetRunState(RunState::ChoosingPawn);
        while (Level().RollsCompleted() == picked) co_await NextFrame();

        GameAnalytics().Properties().SetEventCharactersRolled(Level().RollsCompleted());
        // A deletion in progress keeps its state, since the wait below relies on DeletePawn to
        // hold back the next offer until the deletion is over.
        if (GameMode().RunState() != RunState::DeletePawn) GameMode().SetRunState(RunState::Event_AddedPawn);
        while (isSpawningMergedCharacter || GameMode().RunState() == RunState::DeletePawn ||
               UIPages().characterSelection->IsActive() || UIPages().benchFull->IsRequestedOrVisible()) {
            co_await NextFrame();
        }
    }
    // Also reached at once when the level has no rolls left on entry.
    GameMode().SetRunState(RunState::Event_EditSetup);
}

void EventGameMode::CardSelected(CardID id, int starLevel) {
    CardCollection().SetSeen(id);
    StartSequence(ShowTransition(id, starLevel));
}

// The roll is cleared and counted in the frame that places the hero, so that no save holds the pick half done: a save
// taken while the page closes offers the same roll again, counted once.
Sequence EventGameMode::ShowTransition(CardID id, int starLevel) {
    // Raised before the first wait, so that the pick loop cannot offer another hero while this one
    // is still on the way to the field.
    isSpawningMergedCharacter = true;
    while (UIPages().characterSelection->IsRequestedOrVisible()) co_await NextFrame();
    const bool spawned = World().pawns->SpawnPlayerPawn(id, starLevel, true) != nullptr;
    ClearSelectPawnOptions();
    Level().HeroSelected();
    // A hero that could not be spawned still uses up the pick but starts no cooldown. A cooldown
    // that is already running is left to finish.
    if (spawned && !showTransition.IsRunning()) {
        showTransition = StartSequence(World()._DoBattlePrepCooldown());
    }
    // The flag stays up for a frame after the count has moved, as the pick loop polls both once a
    // frame.
    co_await NextFrame();
    isSpawningMergedCharacter = false;
}

// Energy comes first, and hard currency is offered only when the energy does not cover the price.
// None means that no challenge can be made, for want of heroes or of means.
ChallengeFormat EventGameMode::GetChallengeFormat(bool hasRolledUnits) const {
    if (!hasRolledUnits) return ChallengeFormat::None;
    if (Level().HasEnergy(Settings().energy.challengePrice)) return ChallengeFormat::Energy;
    return CanChallengeforHC() ? ChallengeFormat::HardCurrency : ChallengeFormat::None;
}

// The limit counts challenges already paid for: with the default of 5 a day, counts 0 to 4 pass
// and a sixth challenge is refused.
bool EventGameMode::CanChallengeforHC() const {
    return HardCurrency().CanAfford(Settings().energy.HardCurrencyPrice()) &&
           Level().HCRollsDone() < Settings().energy.maxHardCurrencyRollsPerDay;
}

// Neither the daily limit nor the balance is checked here, so the caller has to ask
// CanChallengeforHC first.
void EventGameMode::ChallengeForHC(int hcCost) {
    Level().CountHCRoll();
    HardCurrency().Spend(hcCost, "Challenged player using HC");
}

void EventGameMode::OnUsedEnergyRv() {
    const int today = BaseGameController::CurrentTimeUtc().DayOfYear();
    // The count must be written before the day, because the comparison needs the day of the
    // previous use. Two uses on day 40 give 2, and the first on day 41 starts again at 1.
    Edit().numOfEnergyRvUsed =
        State().lastUsedEnergyRvDay == today ? Math::SaturatingAdd(State().numOfEnergyRvUsed, 1) : 1;
    Edit().lastUsedEnergyRvDay = today;
}

bool EventGameMode::HasCollectedMaxGiftBoxes() const {
    // A count kept from another day is ignored, so nothing has to reset it at midnight.
    return State().lastUsedEnergyRvDay == BaseGameController::CurrentTimeUtc().DayOfYear() &&
           State().numOfEnergyRvUsed >= Settings().energyRv.rvPerDay;
}

void EventGameMode::PlayWorld(const Opponent& opponent) {
    Level().SetLastOpponent(opponent);
    StartNewRun();
}

// The count goes up only in HandleBattleProgression, so the answer holds from the spawning of the
// enemies until their battle is over. With a damageReductionBattleCount of 2, the battles begun at
// counts 0 and 1 are tutorial battles.
bool EventGameMode::IsTutorialBattle() const {
    const auto& tutorial = GameSettings().tutorialSettings->multiplayerEventChallengeRivals;
    return State().totalEventBattlesStarted < tutorial.damageReductionBattleCount;
}

void EventGameMode::StartNewRun() {
    // The old enemies go before the state is set, because PreparingForBattle leads to SpawnEnemies
    // and a later clearing could take the new team away.
    World().pawns->ClearEnemyPawns();
    GameMode().SetRunState(RunState::PreparingForBattle);
    onChallengePlayer.Invoke();

    const auto& tutorial = GameSettings().tutorialSettings->multiplayerEventChallengeRivals;
    const float reduction = IsTutorialBattle() ? tutorial.damageReduciton : 0;
    // Written outside the tutorial too: the zero replaces a reduction that a tutorial battle left
    // on a hero still on the field.
    for (const auto& pawn : World().pawns->ActivePlayerPawns()) pawn->SetDamageReduction(reduction);
}

void EventGameMode::OnRunStateChanged(RunState newState) {
    switch (newState) {
        case RunState::Menu:
            RecalculateTimers();
            break;
        case RunState::ChoosingPawn:
            World().OnChoosingPawnGameState();
            break;
        case RunState::PawnSpawn:
            if (Pawn* pawn = World().pawns->LastSpawnedPawn()) pawn->DoSpawnActions();
            break;
        case RunState::PreparingForBattle:
            PrepareBattle();
            break;
        case RunState::WinningSequence:
        case RunState::LosingSequence:
            // Only the enemy units are dropped here. The last opponent is still needed, by
            // DescribeBattle and by the settling.
            Level().SetEnemyUnits({});
            StartSequence(newState == RunState::WinningSequence ? DoWinningSequence() : DoLosingSequence());
            break;
        default:
            break;
    }
}

void EventGameMode::PrepareBattle() {
    if (IsRoundSetupValid()) {
        SpawnEnemies();
        ClearSelectPawnOptions();
        return;
    }
    // An invalid setup never becomes a battle: nothing is spawned, battlesStarted stays as it is
    // and no result is settled.
    CleanUpField(CleanupType::RemoveAll);
    Level().SetEnemyUnits({});
    ReturnToMainMenu(::BattleEndType::Invalid);
}

const EventDifficultySettings& EventGameMode::GetDifficulty(int rating) const {
    // The tutorial's difficulty overrides the rating. The fallback below serves only settings
    // without ranks.
    if (IsTutorialBattle()) return GameSettings().tutorialSettings->multiplayerEventChallengeRivals.difficultySettings;
    const auto* rank = Settings().rating.GetRankData(rating);
    return rank ? rank->difficultySettings : Settings().rating.difficultySettingsFallback;
}

// A card of a rarity that has no level here is drawn again, but not for ever: no rarity may have one.
PawnCreationParameter EventGameMode::DrawEnemy(const EventDifficultySettings& difficulty, float rankProgress) const {
    constexpr int maxDraws = 100;
    constexpr std::array grunt{CardID{0}};
    PawnCreationParameter enemy{.level = 0};
    for (int draw = 0; draw < maxDraws && enemy.level < 1; ++draw) {
        enemy.id = Cards().GetRandomCardID(grunt);
        enemy.level = difficulty.GetEnemyLevel(enemy.id, rankProgress);
    }
    // Takes effect only when all the draws failed; the last card drawn then fights at level 1.
    enemy.level = std::max(enemy.level, 1);
    enemy.stars = difficulty.GetEnemyStars(rankProgress);
    return enemy;
}

void EventGameMode::SpawnEnemies() {
    Edit().battlesStarted = Math::SaturatingAdd(State().battlesStarted, 1);
    const int rating = DescribeBattle().enemyRating;
    const EventDifficultySettings& difficulty = GetDifficulty(rating);
    // Progress comes from the opponent's score even in a tutorial battle, where only the
    // difficulty settings are swapped. It sets the number, levels and stars of the enemies.
    const float progress = Settings().rating.GetRankProgress(rating);

    std::vector<PawnCreationParameter> enemies;
    for (int left = difficulty.enemiesToPlace.Lerp(progress); left > 0; --left) {
        enemies.push_back(DrawEnemy(difficulty, progress));
    }
    Level().SetEnemyUnits(World().CreateEnemies(enemies));
    World().teamBonus->SetupCurrentEnemyBonus();
    World().pawns->InitializeEnemyTeamBonus();
}

GameEvents::ArenaBattle EventGameMode::DescribeBattle() const {
    const std::optional<Opponent>& opponent = Level().LastOpponent();
    // Without a stored opponent the enemy rating is 0, and SpawnEnemies then draws a team for that
    // rating.
    return {Level().CurrentRating(), opponent ? opponent->Score() : 0, LevelTypeId::Event_Arena};
}

void EventGameMode::HandleBattleProgression(bool victory) {
    // Counted and reported before CompleteBattle settles the result, so the analytics events
    // describe the battle with the rating it was fought at.
    Level().CountBattle(victory);
    if (victory) {
        GameAnalytics().Events().SendEventBattleWonEvent(DescribeBattle(), DescribePawns());
        GameMode().HandleBattleWin();
        World().onRoundWon.Invoke();
    } else {
        GameAnalytics().Events().SendEventBattleLostEvent(DescribeBattle(), DescribePawns());
        GameMode().HandleBattleLose();
    }
    // Raised last: from here on IsTutorialBattle answers for the next battle.
    Edit().totalEventBattlesStarted = Math::SaturatingAdd(State().totalEventBattlesStarted, 1);
    GameAnalytics().Properties().SetTotalEventBattles(State().totalEventBattlesStarted);
}

Sequence EventGameMode::DoWinningSequence() {
    HandleBattleProgression(true);
    co_await Seconds(ArtSettings().topUI->delayAfterLastKillVictory);
    UI().hud->ShowVictoryAnimation();
    const float victoryTime = UI().hud->victoryAnimation->hideAfterDuration;
    co_await Seconds(victoryTime);
    // The result page opens once the animation's time is up, and the second wait of the same
    // length keeps the enemies in place behind it. With a duration of 2 seconds, the page opens 2
    // seconds after the animation starts and the field is cleared at 4.
    CompleteBattle(true);
    co_await Seconds(victoryTime);
    CleanUpField(CleanupType::RemoveEnemyUnits);
    ReturnToMainMenu(::BattleEndType::CompleteStage);
    RateUs().TryShowRateUsEvent();
}

Sequence EventGameMode::DoLosingSequence() {
    HandleBattleProgression(false);
    co_await Seconds(ArtSettings().topUI->delayAfterLastKillDefeat);
    UI().hud->ShowDefeatAnimation();
    const float defeatTime = UI().hud->defeatAnimation->hideAfterDuration;
    co_await Seconds(defeatTime);
    CompleteBattle(false);
    co_await Seconds(defeatTime);
    // Only the enemies are removed, so the player's heroes stay for the next challenge.
    CleanUpField(CleanupType::RemoveEnemyUnits);
    ReturnToMainMenu(::BattleEndType::Defeat);
}

void EventGameMode::CompleteBattle(bool victory) {
    // While the level still knows the opponent.
    UIPages().OpenEventBattleEnd(victory);
    Level().SettleBattle(victory);
    // Listeners are told after the settling, so they read the new standing.
    if (victory) onBattleWon.Invoke();
    OnChangedRating.Invoke(victory);
    // The page was opened before the settling, so its ranks have to be refreshed now.
    UIPages().eventBattleEnd->UpdateRanks();
}

// Closing the game during a challenge loses it, unless it was already won.
void EventGameMode::TryEndBattle() {
    using enum RunState;
    const RunState saved = GameMode().RunState();
    if (saved != PreparingForBattle && saved != Battle && saved != WinningSequence && saved != LosingSequence) return;
    Level().SettleBattle(saved == WinningSequence);
    // Leaving the battle state also keeps a second call from settling the same battle again.
    GameMode().SetRunState(Menu);
}
