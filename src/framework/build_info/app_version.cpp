#include "framework/build_info/app_version.h"

#include <tuple>

#include "engine/core/application.h"
#include "engine/format/format.h"
#include "engine/format/strings.h"
#include "platform/app_identity.h"
#include "platform/platform.h"

namespace Tallowmere {

AppVersion AppVersion::FromVersionString(std::string_view version) {
    const std::vector<std::string_view> parts = Strings::Split(version, '.');
    const auto part = [&](std::size_t i) { return i < parts.size() ? Strings::Parse<int>(parts[i]).value_or(0) : 0; };
    return {part(0), part(1), part(2)};
}

AppVersion AppVersion::FromCurrentVersion() {
    return FromVersionString(App().GetPlatform().Identity().version);
}

std::string AppVersion::VersionString() const {
    return Format("{0}.{1}.{2}", Major, Minor, Patch);
}

bool AppVersion::CanUpgradeTo(int major, int minor, int patch) const {
    return std::tie(Major, Minor, Patch) < std::tie(major, minor, patch);
}

} // namespace Tallowmere
