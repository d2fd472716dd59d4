/*
 * Compares offer definitions and works out an offer's price and deadline, where untimed offers get
 * the largest values so that they never expire.
 */
#include "services/offers/offer_definition.h"

#include "framework/core/core.h"
#include "services/store/store_product.h"

bool OfferDefinition::SanityCheck() const {
    return !name.empty() && !Rewards().empty() && !productId.empty();
}

bool OfferDefinition::operator==(const OfferDefinition& other) const {
    // Comparing the dynamic types keeps two derived kinds unequal even when every field matches.
    return typeid(*this) == typeid(other) && timed == other.timed && name == other.name &&
           productId == other.productId && (!duration || !other.duration || Duration() == other.Duration());
}

TimeSpan OfferState::RemainingTime() const {
    return definition && definition->timed ? EndTime() - Core::Current().CurrentTimeUtc() : TimeSpan::MaxValue();
}

DateTime OfferState::EndTime() const {
    if (!definition || !definition->timed) return DateTime::MaxValue();
    // A start time plus a huge duration stops at the largest date instead of overflowing.
    return startTime.ClampedPlus(definition->Duration());
}

std::optional<std::string> OfferState::price() const {
    return storeProduct ? std::optional(storeProduct->price) : std::nullopt;
}
