/*
 * Builds reward records and gives typed access to `additionalData`, a single string that holds the
 * name of a box or of a card. The setters write only if `type` fits, so the type has to be set
 * before the id. The getters go by the text alone. The payout methods turn a whole record into
 * text and back.
 */
#include "economy/rewards/reward_definition.h"

#include "framework/extensions/enum_extensions.h"
#include "framework/storage/serialization_utility.h"

RewardDefinition::RewardDefinition(RewardType type, int amount, std::string placement)
    : amount(amount), type(type), placement(std::move(placement)) {}

RewardDefinition::RewardDefinition(LootboxID id, int amount, std::string placement)
    : RewardDefinition(RewardType::Lootbox, amount, std::move(placement)) {
    // The delegated constructor has already set the type to Lootbox; otherwise the setter would
    // ignore the id.
    SetLootboxId(id);
}

RewardDefinition::RewardDefinition(::CardID id, int amount, std::string placement)
    : RewardDefinition(RewardType::Card, amount, std::move(placement)) {
    SetCardID(id);
}

LootboxID RewardDefinition::LootboxId() const {
    return EnumExtensions::ToEnum(additionalData, LootboxID::Invalid);
}

void RewardDefinition::SetLootboxId(LootboxID id) {
    if (IsLootbox()) additionalData = EnumName(id);
}

CardID RewardDefinition::CardID() const {
    return EnumExtensions::ToEnum(additionalData, ::CardID::INVALID);
}

void RewardDefinition::SetCardID(::CardID id) {
    if (IsCard()) additionalData = EnumName(id);
}

std::string RewardDefinition::ToPayout() const {
    return SerializationUtility::SerializeToBase64(*this);
}

std::optional<RewardDefinition> RewardDefinition::FromPayout(std::string_view text) {
    return SerializationUtility::DeserializeFromBase64<std::optional<RewardDefinition>>(text);
}
