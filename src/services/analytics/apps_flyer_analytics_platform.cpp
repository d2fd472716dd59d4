#include "services/analytics/apps_flyer_analytics_platform.h"

#include "engine/core/application.h"
#include "engine/scene/node.h"
#include "framework/logging/dev_log.h"
#include "platform/app_identity.h"
#include "platform/link_opener.h"
#include "platform/platform.h"

namespace {

void LogAppsFlyer(LogType type, std::string_view message) {
    DevLog::Log(type, "", "[AppsFlyer] {0}", message);
}

AppsFlyerCallbacks& CreateCallbacks() {
    Node& node = Node::Create(AppsFlyerSettings::CALLBACK_OBJECT_NAME);
    node.KeepAcrossScenes();
    auto& callbacks = node.Add<AppsFlyerCallbacks>();
    callbacks.LogMessageReceived.AddListener([](const std::string& message) { LogAppsFlyer(LogType::Log, message); });
    callbacks.ErrorMessageReceived.AddListener(
        [](const std::string& message) { LogAppsFlyer(LogType::Error, message); });
    return callbacks;
}

std::uint64_t GetEventHash(const std::string& name, const ReportedTexts& values) {
    std::string text = name + '\n';
    for (const auto& [key, value] : values) text.append(key).append(1, ':').append(value).append(1, '\n');
    return AppsFlyerPlatform::HashHelper::GetHashValue(text);
}

} // namespace

void AppsFlyerCallbacks::OnCreated() {
    if (GetNode().Parent()) GetNode().SetParent(nullptr);
}

void AppsFlyerCallbacks::Receive(AttributionNotice notice, const std::string& text) {
    using enum AttributionNotice;
    switch (notice) {
        case ConversionData:
            return LogMessageReceived.Invoke("didReceiveConversionData = " + text);
        case ConversionDataError:
            return ErrorMessageReceived.Invoke("didReceiveConversionDataWithError = " + text);
        case AppOpenAttribution:
            return LogMessageReceived.Invoke("onAppOpenAttribution = " + text);
        case AppOpenAttributionFailure:
            return ErrorMessageReceived.Invoke("onAppOpenAttributionFailure = " + text);
        case InviteLinkGenerated:
            return LogMessageReceived.Invoke("generated userInviteLink = " + text);
        case StoreLinkGenerated:
            LogMessageReceived.Invoke("onOpenStoreLinkGenerated = " + text);
            App().GetPlatform().Links().OpenLink(text);
    }
}

AppsFlyerAnalyticsPlatform::AppsFlyerAnalyticsPlatform(AppsFlyerSettings settings) : settings(std::move(settings)) {
    filter.RegisterToSavegameHandler(CallFilter::KEY_NAME);
}

void AppsFlyerAnalyticsPlatform::Initialize() {
    if (initialized) return LogAppsFlyer(LogType::Warning, "Already initialized");
    if (const char* missing = MissingSetting()) return LogAppsFlyer(LogType::Error, missing);

    Platform& platform = App().GetPlatform();
    platform.Attribution().Start(
        {.developerKey = settings.key,
         .minimumSecondsBetweenSessions = settings.sessionInterval,
         .appId = platform.Identity().identifier},
        [callbacks = Ref(CreateCallbacks())](AttributionNotice notice, const std::string& text) {
            if (callbacks) callbacks->Receive(notice, text);
        });
    initialized = true;
}

const char* AppsFlyerAnalyticsPlatform::MissingSetting() const {
    if (settings.key.empty()) return "Developer key not set.";
    if (isIos) return settings.appleAppId.empty() ? "Apple app ID not set." : nullptr;
    return settings.googlePublicKey.empty() ? "Google public key not set." : nullptr;
}

void AppsFlyerAnalyticsPlatform::SendEvent(const std::string& name, const AnalyticsData& data) {
    if (!initialized) return LogAppsFlyer(LogType::Log, "Not sending event because AppsFlyer was not initialized.");

    const ReportedTexts values = AsTexts(data);
    const std::uint64_t hash = GetEventHash(name, values);
    if (filter.Contains(hash)) return DevLog::Log("", "Filter rejected this event");
    filter.Add(hash);
    App().GetPlatform().Attribution().TrackRichEvent(name, values);
}

void AppsFlyerAnalyticsPlatform::SetProperty(const std::string&, const AnalyticsValue&) {
    throw std::logic_error("User properties are not implemented for AppsFlyer");
}
