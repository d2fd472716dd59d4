#include "services/analytics/analytics_value.h"

#include "engine/format/format.h"

namespace {

std::string TextOf(std::monostate) {
    return {};
}

std::string TextOf(const AnalyticsValue::Member& member) {
    return member.name;
}

std::string TextOf(const auto& value) {
    return FormatValue(value);
}

} // namespace

std::string AnalyticsValue::ToString() const {
    return std::visit([](const auto& value) { return TextOf(value); }, held);
}
