/*
 * Places a treasure chest on the battle grid, restores it from a saved position, and plays its
 * opening with the reward shown above it. The controller owns at most one chest and replaces it on
 * each spawn. The chest itself handles its animation, particles and text, and has to be
 * initialized before it is opened.
 */
#include "modes/campaign/treasure_chest.h"

#include "battle/grid/dynamic_grid.h"
#include "battle/grid/grid_square.h"
#include "battle/world/world_controller.h"
#include "economy/rewards/reward_definition.h"
#include "engine/animation/animator.h"
#include "engine/ui/rect_transform.h"
#include "framework/animation/animator_extension.h"
#include "framework/logging/dev_log.h"
#include "framework/text/set_text_core.h"
#include "game/audio/audio_ids.h"

namespace {

// None for a kind of reward that no chest holds.
std::optional<std::string> GainedTextFormat(RewardType type) {
    switch (type) {
        case RewardType::Currency_Medium:
            return "<sprite=0> +{0}";
        case RewardType::Currency_Hard:
            return "<sprite=1> +{0}";
        case RewardType::BattlePassExperience:
            return "<sprite=2> +{0}";
        case RewardType::Lootbox:
            return "";
        default:
            return std::nullopt;
    }
}

} // namespace

void TreasureChest::Initialize(GameBehaviour& parent, bool isClaimable) {
    Initialize(parent);
    // A chest that cannot be claimed starts out in its opened state, and Open then ignores it.
    isOpened = !isClaimable;
    AnimatorExtension::SetBool(animator, openedState, isOpened);
}

void TreasureChest::Open(const RewardDefinition& reward) {
    if (isOpened) return;
    // Looked up before anything is switched on, so an unsupported reward leaves the chest closed
    // and untouched.
    const std::optional<std::string> format = GainedTextFormat(reward.type);
    if (!format) {
        DevLog::LogError("", "reward is not supported as a treasure");
        return;
    }

    // All three are set each time, so effects that do not match the reward are turned off. A
    // lootbox shows none of them.
    mediumCurrencyParticle->SetActive(reward.type == RewardType::Currency_Medium);
    hardCurrencyParticle->SetActive(reward.type == RewardType::Currency_Hard);
    battlePassExperienceParticle->SetActive(reward.type == RewardType::BattlePassExperience);
    gainedText->GetNode().SetActive(!format->empty());
    gainedText->stringFormat = *format;
    gainedText->SetText(reward.amount);
    AnimatorExtension::SetTrigger(animator, openTrigger);
    AudioSamplesExtension::Play(AudioSampleID::UI_TreasureChestOpen);
}

void TreasureChest::KeepAmountBelow(float top) const {
    const Node& node = GetNode();
    // The distance from the amount's origin to the top of its text, in the chest's local space.
    // Taking off the current height makes it independent of where the amount stands now.
    const float reach = RectOf(gainedText->GetNode()).BoundsIn(node).max.y - amount->LocalPosition().y;
    const Vector3 at = node.Position();
    // The board's edge is given in world space and has to be converted first. With a local edge of
    // 3 and a reach of 0.5 the limit is 2.5: a normal height of 2 stays, and one of 3 is lowered
    // to 2.5.
    const float highest = node.InverseTransformPoint({at.x, top, at.z}).y - reach;
    amount->SetLocalPosition({0, std::min(amountHeight, highest), 0});
}

std::optional<GridObjectState> TreasureChestController::CreateTreasureChest(bool canClaim) {
    const GridSquare* square = World().grid->GetEnemySquare(CardID::INVALID);
    // Called even without a free square, because Spawn then still removes the previous chest.
    Spawn(square, canClaim);
    if (!square) return std::nullopt;
    return GridObjectState{square->position.x, square->position.y};
}

void TreasureChestController::LoadTreasureChest(const GridObjectState& state, bool canClaim) {
    if (const GridSquare* square = World().grid->GetSquare(state.xPosition, state.yPosition)) {
        Spawn(square, canClaim);
    } else {
        // The saved square may not exist on the present grid, so a new one is chosen.
        CreateTreasureChest(canClaim);
    }
}

void TreasureChestController::Spawn(const GridSquare* square, bool canClaim) {
    DestroyTreasureChest();
    if (!square) return;
    spawnedTreasureChest = Instantiate<TreasureChest>(chestTemplate, &GetNode());
    // The position must be set before KeepAmountBelow, which measures from where the chest stands.
    spawnedTreasureChest->SetPosition(square->GetNode().Position());
    spawnedTreasureChest->Initialize(*this, canClaim);
    // Over a chest of the top row the amount would land on the board's frame.
    spawnedTreasureChest->KeepAmountBelow(World().grid->GetTopEdgeYPosition());
}

void TreasureChestController::DestroyTreasureChest() {
    // The reference is emptied before the node is destroyed, so a repeated call finds no chest and
    // does nothing.
    if (const Ref<TreasureChest> chest = std::exchange(spawnedTreasureChest, nullptr)) chest->GetNode().Destroy();
}

void TreasureChestController::OpenTreasureChest(const RewardDefinition& reward) const {
    if (spawnedTreasureChest) spawnedTreasureChest->Open(reward);
}
