// The one record that describes whatever the player can be given. `RewardHelper::HandlePayload` grants it.
#pragma once

#include <optional>
#include <string>

#include "economy/lootboxes/lootbox_id.h"
#include "economy/rewards/reward_type.h"
#include "engine/records/record.h"
#include "game/cards/card_id.h"
#include "modes/arena/event_rank_type.h"

struct RewardDefinition {
    int amount = 0;
    RewardType type = RewardType::Invalid;
    std::string additionalData; // the name of the box or the card
    std::string placement;      // where it came from, as the wallets are told

    RECORD(RewardDefinition, amount, type, additionalData, placement);

    RewardDefinition() = default;
    RewardDefinition(RewardType type, int amount, std::string placement = {});
    RewardDefinition(LootboxID id, int amount, std::string placement = {});
    RewardDefinition(::CardID id, int amount, std::string placement = {});

    bool operator==(const RewardDefinition&) const = default;

    bool IsLootbox() const { return type == RewardType::Lootbox; }
    bool IsCard() const { return type == RewardType::Card; }

    // The invalid id unless the data is a member's name. A reward of another type ignores the setter.
    LootboxID LootboxId() const;
    void SetLootboxId(LootboxID id);
    ::CardID CardID() const;
    void SetCardID(::CardID id);

    // The record as Base64 text. An unreadable text gives none.
    std::string ToPayout() const;
    static std::optional<RewardDefinition> FromPayout(std::string_view text);
};

// What an arena quest pays a player of one rank.
struct RankReward {
    EventRankType type = EventRankType::None;
    RewardDefinition reward;

    RECORD(RankReward, type, reward);
};
