/*
 * Plays merges and single star upgrades as coroutine sequences, after the rules have already
 * changed the units. A merge waits in operationsQueue until the one it depends on has finished,
 * then stays in operationsInProgress while its show runs, and its end starts a new check of the
 * queue. Both shows load the next figure hidden, wait out the first delay, swap the figure in, and
 * wait out the second. They share isUpgradingPawn, which holds merges back while an upgrade plays.
 * A unit can disappear during any wait, so the shows test their Refs again after waiting.
 */
#include "battle/merging/merge_controller.h"

#include <algorithm>

#include "battle/grid/grid_square.h"
#include "battle/merging/merge_settings.h"
#include "battle/presentation/character.h"
#include "battle/units/pawns_controller.h"
#include "battle/world/world_controller.h"
#include "engine/records/data_file.h"
#include "framework/extensions/utility_extensions.h"
#include "game/audio/audio_service.h"
#include "game/run/game_mode_controller.h"

namespace {

// An empty look is skipped, so a merge effect can be left out of the settings. Without a position
// the effect stays where its template puts it under the parent.
void PlayMergeEffect(const TemplateReference& look, Node* parent, std::optional<Vector3> position = {}) {
    constexpr float lifetime = 5; // seconds
    if (!look) return;
    Node& effect = Instantiate(look.Get(), parent);
    if (position) effect.SetPosition(*position);
    effect.DestroyAfter(lifetime);
}

// A unit without a square is sorted as if it stood on the bench.
void BeginTransformation(Pawn& target) {
    target.VisualizeMergeTarget();
    const GridSquare* square = target.CurrentOccupiedSquare();
    target.UpdateSortingLayer(!square || square->benchSquare, false);
}

} // namespace

ArtSettings::MergeSettings ArtSettings::MergeSettings::Authored() {
    return LoadDataFile<MergeSettings>("battle/merge.json");
}

// Sources count through mergingAway for as long as anything is merging. A target counts only while
// its operation is still queued, since operationsInProgress is not searched.
bool MergeController::IsPawnWaitingForMergeOperation(const Pawn* pawn) const {
    if (!pawn || !Merging()) return false;
    const auto targetsPawn = [pawn](const Operation& operation) { return operation->targetPawn == pawn; };
    return pawn->mergingAway || std::ranges::any_of(operationsQueue, targetsPawn);
}

// The star level is stored now, so a further star gained before this merge plays does not change
// what it shows.
MergeController::Operation MergeController::QueueMergeVisualization(Pawn& target, Pawn& sourceLeft, Pawn& sourceRight,
                                                                    GridSquare& targetSquare, Operation dependsUpon) {
    auto operation = std::make_shared<MergeOperation>(
        MergeOperation{targetSquare, target, sourceLeft, sourceRight, target.StarLevel(), std::move(dependsUpon)});
    // Read before the push, because the push itself makes Merging() true.
    const bool wasMerging = Merging();
    operationsQueue.push_back(operation);
    if (!wasMerging) OnMergingChanged.Invoke(true);
    CheckQueuedMergeOperations();
    return operation;
}

// A null dependsUpon is in neither list, so a merge that depends on nothing is free to start at
// once.
bool MergeController::IsPending(const Operation& operation) const {
    return std::ranges::count(operationsQueue, operation) + std::ranges::count(operationsInProgress, operation) > 0;
}

// Walks a copy, because starting an operation erases it from the queue. Merges that do not depend
// on each other run side by side. If B depends on A, B stays queued even after A has started, as A
// then counts as pending through operationsInProgress; B starts in the check that follows A's end.
void MergeController::CheckQueuedMergeOperations() {
    const std::vector<Operation> newestFirst(operationsQueue.rbegin(), operationsQueue.rend());
    for (const Operation& operation : newestFirst) {
        if (!IsPending(operation->dependsUpon)) StartMergeOperation(operation);
    }
}

void MergeController::StartMergeOperation(const Operation& operation) {
    // An operation that has already left the queue is not started a second time.
    if (std::erase(operationsQueue, operation) == 0) return;
    operationsInProgress.push_back(operation);
    StartSequence(_DoMergeSequence(operation));
}

// Takes the shared pointer by value, so the operation lives on in this sequence after it has left
// both lists.
Sequence MergeController::_DoMergeSequence(Operation operation) {
    // As a sequence of its own, so that the merge ends however the show does.
    const SequenceHandle show = StartSequence(PlayMerge(operation));
    co_await show;
    // Has to come before the calls below: Merging() would still be true, and merges that depend on
    // this one would still find it pending.
    std::erase(operationsInProgress, operation);
    for (Pawn* source : {operation->sourcePawnLeft.Get(), operation->sourcePawnRight.Get()}) {
        if (source) source->DestroySelf();
    }
    if (!Merging()) OnMergingChanged.Invoke(false);
    CheckQueuedMergeOperations();
}

// Ends early when the target or its square is gone. The clean-up of sources and lists belongs to
// _DoMergeSequence, so an early return here skips only the rest of the show.
Sequence MergeController::PlayMerge(Operation operation) {
    const auto& settings = *ArtSettings().merge;
    const Ref<Pawn>& target = operation->targetPawn;
    const int stars = operation->starLevel;
    if (!target) co_return;
    const Load<Character> next = target->PrepareForMerge(stars);
    co_await next;
    if (!target) co_return;
    // The new figure is loaded ahead of time and must stay unseen until ApplyStarLevel swaps it
    // in.
    UtilityExtensions::Hide(next.Result());
    target->HideUI();
    // An upgrade may be showing, even on this same unit, so the merge starts to transform only
    // after it.
    co_await Until([this] { return !isUpgradingPawn; });
    if (!target) co_return;

    BeginTransformation(*target);
    operation->sourcePawnLeft->VisualizeMergeSource(false);
    operation->sourcePawnRight->VisualizeMergeSource(true);
    operation->sourcePawnLeft->HideUI();
    operation->sourcePawnRight->HideUI();
    co_await NextFrame();
    if (!target || !operation->targetSquare) co_return;

    // Before GatherSources, because StartFusion measures how far the target is from the square,
    // and GatherSources then moves it.
    StartFusion(*target, *operation->targetSquare, stars,
                stars == 3 ? AudioSampleID::UI_Merge3Star : AudioSampleID::UI_Merge2Star);
    GatherSources(*operation);
    // With the default settings the figure changes after 0.6 s, and SecondDelay waits the
    // remaining 1.85 - 0.6 = 1.25 s.
    co_await Seconds(settings.FirstDelay(stars));
    if (!target) co_return;

    UtilityExtensions::Hide(operation->sourcePawnLeft);
    UtilityExtensions::Hide(operation->sourcePawnRight);
    target->ApplyStarLevel(stars, true, next.Result());
    if (stars == 3) PlayMergeEffect(settings.mergeTransformParticleThreeStar, target->particleSpawnSpot.Get());
    co_await Seconds(settings.SecondDelay(stars));
    // A load that failed has a null result, and then there is no figure to complete the merge
    // with.
    if (target && next.Result()) target->OnMergeCompleted(*next.Result());
}

// The three units meet on the target square, except while a pawn is being chosen in an event, when
// they meet where the left source stands. Each source leaves its particle before it is moved,
// since the particle appears at its old place.
void MergeController::GatherSources(const MergeOperation& operation) const {
    const GridSquare& square = *operation.targetSquare;
    const bool meetsAtSource = GameMode().EventActive() && GameMode().RunState() == RunState::ChoosingPawn;
    const Vector3 meetingPoint = meetsAtSource ? operation.sourcePawnLeft->Position() : square.Position();
    for (Pawn* source : {operation.sourcePawnLeft.Get(), operation.sourcePawnRight.Get()}) {
        ConditionallySpawnMergeDisappearParticle(*source, square, operation.starLevel);
        source->SetPosition(meetingPoint);
    }
    operation.targetPawn->SetPosition(meetingPoint);
}

void MergeController::StartFusion(Pawn& target, const GridSquare& square, int starLevel, AudioSampleID sound) const {
    const auto& settings = *ArtSettings().merge;
    if (starLevel == 3) PlayMergeEffect(settings.mergeStartParticleThreeStar, &target.GetNode());
    Audio().Play(sound);
    PlayMergeEffect(starLevel == 3 ? settings.mergeFusionParticleThreeStar : settings.mergeFusionParticle,
                    target.particleSpawnSpot.Get());
    ConditionallySpawnMergeDisappearParticle(target, square, starLevel);
    target.UpdateSortingLayer(square.benchSquare, false);
}

// A unit within half a unit of the square hardly moves, so it leaves no flash. The effect gets a
// position instead of a parent, so it stays behind when the unit is moved away.
void MergeController::ConditionallySpawnMergeDisappearParticle(const Pawn& pawn, const GridSquare& targetSquare,
                                                               int starLevel) const {
    if (glm::distance(pawn.Position(), targetSquare.Position()) <= 0.5f) return;
    const auto& settings = *ArtSettings().merge;
    PlayMergeEffect(starLevel == 3 ? settings.mergeDisappearParticleThreeStar : settings.mergeDisappearParticle,
                    nullptr, pawn.particleSpawnSpot->Position());
}

void MergeController::StartStarUpgrade(Pawn& target, GridSquare& square, int starLevel) {
    StartSequence(_DoStarUpgrade(target, square, starLevel));
}

// Takes Refs by value because the sequence outlives the call that started it. If the star is
// refused there is no show, but visuals are still reset and the queue is still checked.
Sequence MergeController::_DoStarUpgrade(Ref<Pawn> target, Ref<GridSquare> square, int starLevel) {
    isUpgradingPawn = true;
    if (target->TryStarLevelUp()) {
        const SequenceHandle show = StartSequence(PlayUpgrade(target, square, starLevel));
        co_await show;
    }
    World().pawns->ResetMergeVisuals();
    co_await NextFrame();
    // Merges started here still find isUpgradingPawn set and wait in PlayMerge until the next line
    // clears it.
    CheckQueuedMergeOperations();
    isUpgradingPawn = false;
}

// Follows the steps of PlayMerge without sources. It must not wait for isUpgradingPawn to clear,
// as its caller keeps that set until this show has ended.
Sequence MergeController::PlayUpgrade(Ref<Pawn> target, Ref<GridSquare> square, int starLevel) {
    const auto& settings = *ArtSettings().merge;
    const Load<Character> next = target->PrepareForMerge(starLevel);
    co_await next;
    if (!target) co_return;
    UtilityExtensions::Hide(next.Result());
    BeginTransformation(*target);
    co_await NextFrame();
    if (!target || !square) co_return;

    StartFusion(*target, *square, starLevel, AudioSettings().ui.mergeCard);
    // Moved only after StartFusion, which compares the old position with the square to decide on
    // the disappear particle.
    target->SetPosition(square->Position());
    co_await Seconds(settings.FirstDelay(starLevel));
    if (!target) co_return;

    target->ApplyStarLevel(starLevel, true, next.Result());
    target->ForceRefreshUI();
    if (starLevel == 3) PlayMergeEffect(settings.mergeTransformParticleThreeStar, &target->GetNode());
    co_await Seconds(settings.SecondDelay(starLevel));
    if (!target) co_return;

    if (next.Result()) target->OnMergeCompleted(*next.Result());
    World().SavePlayerPawns();
}
