// A reward in the form in which it travels through the reward service.
#pragma once

#include "economy/rewards/reward_definition.h"
#include "services/rewards/reward_manager.h"

// Inside this type, the bare name `RewardDefinition` is the service's record.
struct Reward : RewardSystem::RewardDefinition {
    static constexpr const char* HandlerID_CurrencyHard = "HardCurrency";
    static constexpr const char* HandlerID_CurrencyMedium = "MediumCurrency";
    static constexpr const char* HandlerID_Card = "Card";
    static constexpr const char* HandlerID_Lootbox = "Lootbox";
    static constexpr const char* HandlerID_BattlePassXP = "BattlePassExperience";

    RewardType rewardType = RewardType::Invalid;
    std::string placement;
    std::string additionalData;

    DERIVED_RECORD(Reward, RewardSystem::RewardDefinition, rewardType, placement, additionalData);

    Reward() = default;
    explicit Reward(const ::RewardDefinition& item);
    // A currency without a placement is given one that names its amount.
    Reward(RewardType type, int count, std::string source);
    Reward(::LootboxID id, int count, std::string source) : Reward(::RewardDefinition(id, count, std::move(source))) {}
    Reward(::CardID id, int count, std::string source) : Reward(::RewardDefinition(id, count, std::move(source))) {}

    ::LootboxID LootboxID() const { return ToGameDefinition().LootboxId(); }
    ::CardID CardID() const { return ToGameDefinition().CardID(); }

    ::RewardDefinition ToGameDefinition() const;
};
