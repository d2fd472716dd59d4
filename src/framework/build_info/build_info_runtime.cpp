/*
 * Loads the build record from a JSON asset on first demand and turns it into a one-line label. The
 * parsed record stays in an application local, which later calls share. The commit comes from that
 * record, while the system, its release and the device model are asked of the platform whenever
 * the label is made.
 */
#include "framework/build_info/build_info_runtime.h"

#include <optional>

#include "engine/core/application.h"
#include "engine/format/format.h"
#include "engine/records/json.h"
#include "platform/app_identity.h"
#include "platform/files.h"
#include "platform/platform.h"

namespace {

struct Cache {
    std::optional<BuildInfoRuntime> instance;
};

} // namespace

const BuildInfoRuntime* BuildInfoRuntime::Instance() {
    std::optional<BuildInfoRuntime>& instance = App().Local<Cache>().instance;
    if (!instance) {
        const auto text = Files::Read(App().GetPlatform().AssetsFolder() / "BuildInfoRuntime.json");
        if (text) instance = FromJson<BuildInfoRuntime>(*text);
    }
    return instance ? &*instance : nullptr;
}

std::string BuildInfoRuntime::BuildInfoString() {
    const BuildInfoRuntime* instance = Instance();
    return instance ? instance->GetBuildInfoString() : "N/A";
}

std::string BuildInfoRuntime::GetOSString() {
#ifdef __ANDROID__
    return "A";
#else
    return "L";
#endif
}

std::string BuildInfoRuntime::GetSDKLevel() {
    return App().GetPlatform().Identity().systemRelease;
}

std::string BuildInfoRuntime::GetBuildInfoString() const {
    // A record that was loaded without isDataSet gets this text; a record that could not be loaded
    // gets "N/A" from BuildInfoString.
    if (!isDataSet) return "Build info not set.";
    // A hash shorter than eight characters is used whole.
    return Format("{0}{1}-{2}-{3}", GetOSString(), GetSDKLevel(), App().GetPlatform().Identity().deviceModel,
                  gitCommitHash.substr(0, 8));
}
