// Pays the rewards of a bought offer, which the reward service hands it one by one.
#pragma once

#include "game/root/game_behaviour.h"
#include "services/rewards/reward_manager.h"

class OfferRewardHandler : public GameBehaviour, public IRewardHandler {
public:
    // Where the particles of the next payout fly from.
    void SetSource(Node* value) { source = value; }

    std::vector<std::string> handlerID() const override;
    // Throws std::invalid_argument for anything but a `Reward`.
    void ConsumeReward(const RewardSystem::RewardDefinition& definition) override;

private:
    void OnInitialize() override;
    void OnDestroyed() override;

    Ref<Node> source;
    Ref<RewardManager> rewardManager;
};
