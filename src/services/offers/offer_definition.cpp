#include "services/offers/offer_definition.h"

#include "framework/core/core.h"
#include "services/store/store_product.h"

bool OfferDefinition::SanityCheck() const {
    return !name.empty() && !Rewards().empty() && !productId.empty();
}

bool OfferDefinition::operator==(const OfferDefinition& other) const {
    return typeid(*this) == typeid(other) && timed == other.timed && name == other.name &&
           productId == other.productId && (!duration || !other.duration || Duration() == other.Duration());
}

std::int32_t OfferDefinition::Hash() const {
    constexpr std::uint32_t factor = 397;
    const auto ofText = [](const std::string& text) {
        return text.empty() ? 0u : static_cast<std::uint32_t>(std::hash<std::string>()(text));
    };
    const auto ticks = static_cast<std::uint64_t>(Duration().Ticks());

    std::uint32_t hash = ofText(name) * factor;
    hash = (hash ^ ofText(productId)) * factor;
    hash = (hash ^ (timed ? 1u : 0u)) * factor;
    return static_cast<std::int32_t>(hash ^ ticks ^ (ticks >> 32));
}

TimeSpan OfferState::RemainingTime() const {
    return definition && definition->timed ? EndTime() - Core::Current().CurrentTimeUtc() : TimeSpan::MaxValue();
}

DateTime OfferState::EndTime() const {
    if (!definition || !definition->timed) return DateTime::MaxValue();
    return startTime.ClampedPlus(definition->Duration());
}

std::optional<std::string> OfferState::price() const {
    return storeProduct ? std::optional(storeProduct->price) : std::nullopt;
}
