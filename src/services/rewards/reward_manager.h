// Hands each reward to the handler that is registered under its id. It knows nothing of what a reward is worth.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/records/record.h"
#include "framework/core/service.h"

namespace RewardSystem {

// Handlers are given derived records, so hold one by pointer, also in a save.
struct RewardDefinition {
    virtual ~RewardDefinition() = default;

    std::string handlerID;
    int amount = 0;
    std::string additionalInfo;
    RECORD(RewardDefinition, handlerID, amount, additionalInfo);
};

using Rewards = std::vector<std::shared_ptr<RewardDefinition>>;

} // namespace RewardSystem

// A handler must be unregistered before it goes, unless it is an Object, whose registration ends with it.
class IRewardHandler {
public:
    virtual ~IRewardHandler() = default;

    virtual std::vector<std::string> handlerID() const = 0;
    virtual void ConsumeReward(const RewardSystem::RewardDefinition& definition) = 0;
};

class IRewardManager {
public:
    virtual ~IRewardManager() = default;

    // From the last to the first.
    virtual void DistributeReward(RewardSystem::Rewards rewards) = 0;
    // A reward without a handler is logged and lost.
    virtual void DistributeReward(const RewardSystem::RewardDefinition* reward) = 0;
};

class RewardManager : public IRewardManager, public ITallowService, public Object {
public:
    static constexpr std::string_view Name() { return "RewardManager"; }

    void DistributeReward(RewardSystem::Rewards rewards) override;
    void DistributeReward(const RewardSystem::RewardDefinition* reward) override;

    // The registry needs no start-up, and works although the service never reads as initialised.
    void Initialize() override {}
    bool IsInitialized() const override { return false; }
    // Drops every handler.
    void Disable() override { rewardHandlers.clear(); }

    // An id stays with the handler that took it first.
    void RegisterRewardHandler(IRewardHandler* handler);
    // Frees the handler's ids, whoever holds them.
    void UnregisterRewardHandler(const IRewardHandler* handler);

private:
    struct Registration {
        IRewardHandler* handler = nullptr;
        Lifetime lifetime;
    };

    IRewardHandler* FindHandler(const std::string& id) const;

    std::map<std::string, Registration> rewardHandlers;
};

class RewardServiceCreator : public ServiceCreator {
public:
    std::shared_ptr<ITallowService> CreateService() override { return std::make_shared<RewardManager>(); }
};
