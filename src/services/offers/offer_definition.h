// What an offer is: a store product with rewards, perhaps for a limited time. The game derives its own kinds.
#pragma once

#include <cstdint>
#include <optional>

#include "framework/time/time_span_serializable.h"
#include "services/remote/remote_settings_interface.h"
#include "services/rewards/reward_manager.h"

struct StoreProduct;

class OfferDefinition : public IRemoteConfig {
public:
    std::string FieldName() const override { return "Offer"; }
    bool SanityCheck() const override;

    virtual RewardSystem::Rewards Rewards() const = 0;

    TimeSpan Duration() const { return duration ? duration->Span() : TimeSpan::Zero(); }

    // Rewards do not count, and a missing duration equals any.
    bool operator==(const OfferDefinition& other) const;
    // Either may be null.
    static bool Equals(const OfferDefinition* a, const OfferDefinition* b) { return a && b ? *a == *b : a == b; }

    std::string name;
    std::string productId;
    bool timed = false;
    std::optional<TimeSpanSerializable> duration;
    RECORD(OfferDefinition, name, productId, timed, duration);
};

// An offer that has been made to the player.
struct OfferState {
    bool Expired() const { return RemainingTime() <= TimeSpan::Zero(); }
    // Negative once it has expired, and the largest span when there is no limit.
    TimeSpan RemainingTime() const;
    // In UTC; the largest date when there is no limit.
    DateTime EndTime() const;
    std::optional<std::string> price() const;

    std::shared_ptr<OfferDefinition> definition;
    DateTime startTime; // UTC
    std::optional<std::string> timelineId;
    std::optional<int> indexId; // the step in the timeline, from 1
    RECORD(OfferState, definition, startTime, timelineId, indexId);

    // Null until the store has started, and when it does not offer the product.
    const StoreProduct* storeProduct = nullptr;
};

// Listeners may end the offer that they are told about, so it is shared.
using OfferHandle = std::shared_ptr<OfferState>;
