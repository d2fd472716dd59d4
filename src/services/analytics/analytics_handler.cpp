/*
 * Each call first picks its platforms, by type or by class, and then goes to them one after
 * another in the order of the list. The selections hold plain pointers to platforms that the
 * handler owns. Only InitializePlatforms catches exceptions: one thrown during a send reaches the
 * caller, and the platforms after it get nothing.
 */
#include "services/analytics/analytics_handler.h"

#include "engine/core/type_name.h"
#include "framework/logging/dev_log.h"

void AnalyticsHandler::InitializePlatforms() {
    for (const auto& platform : platforms) {
        try {
            platform->Initialize();
        } catch (const std::exception& error) {
            DevLog::LogError(analyticsLogCategory, error.what());
        }
    }
}

void AnalyticsHandler::SendEvent(const std::string& name, const AnalyticsData& data, PlatformType type) {
    Send(name, data, OfType(type));
}

void AnalyticsHandler::SetProperty(const std::string& name, const AnalyticsValue& value, PlatformType type) {
    Set(name, value, OfType(type));
}

// With no platform of the type the selection is empty, and the send does nothing.
AnalyticsHandler::Selection AnalyticsHandler::OfType(PlatformType type) const {
    Selection selected;
    for (const auto& platform : platforms) {
        if (platform->Type() == type) selected.push_back(platform.get());
    }
    return selected;
}

AnalyticsHandler::Selection AnalyticsHandler::Single(const std::type_info& platformClass) const {
    Selection selected;
    for (const auto& platform : platforms) {
        const IAnalyticsPlatform& each = *platform;
        // The reference makes typeid give the object's actual class. The match is exact, so a
        // class derived from the wanted one does not count.
        if (typeid(each) == platformClass) selected.push_back(platform.get());
    }
    if (selected.size() != 1) {
        throw std::logic_error(Format("Expected one {0}, found {1}", TypeName(platformClass), selected.size()));
    }
    return selected;
}

void AnalyticsHandler::Send(const std::string& name, const AnalyticsData& data, const Selection& selected) {
    LogCall("[Analytics] Sending '{0}' event to {1}.", name, selected);
    for (IAnalyticsPlatform* platform : selected) platform->SendEvent(name, data);
}

void AnalyticsHandler::Set(const std::string& name, const AnalyticsValue& value, const Selection& selected) {
    LogCall("[Analytics] Setting '{0}' property for {1}.", name, selected);
    for (IAnalyticsPlatform* platform : selected) platform->SetProperty(name, value);
}

void AnalyticsHandler::LogCall(std::string_view format, const std::string& name, const Selection& selected) const {
    // Returns before the names are joined, which is needed only for the log.
    if (!settings.LogAnalyticsEvents()) return;
    std::string names;
    for (const IAnalyticsPlatform* platform : selected)
        names += (names.empty() ? "" : ", ") + TypeName(typeid(*platform));
    DevLog::Log(analyticsLogCategory, format, name, names);
}
