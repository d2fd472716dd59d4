/*
 * Checks a target before the derived class's `Open` sees it, so that `Open` is reached only with a
 * web address or an existing folder's absolute path.
 */
#include "platform/link_opener.h"

#include <algorithm>
#include <cctype>

namespace {

bool HasScheme(std::string_view address, std::string_view scheme) {
    const auto lower = [](unsigned char letter) { return std::tolower(letter); };
    return address.size() > scheme.size() && std::ranges::equal(address.substr(0, scheme.size()), scheme, {}, lower);
}

} // namespace

bool IsWebAddress(std::string_view address) {
    const auto isBlankOrControl = [](unsigned char letter) { return letter == ' ' || std::iscntrl(letter); };
    return (HasScheme(address, "http://") || HasScheme(address, "https://")) &&
           std::ranges::none_of(address, isBlankOrControl);
}

bool LinkOpener::OpenLink(std::string_view link, Failure onFailed) {
    return IsWebAddress(link) && Open(std::string(link), std::move(onFailed));
}

bool LinkOpener::OpenFolder(const std::filesystem::path& folder) {
    // Taking `error` makes a folder that cannot be examined count as none, instead of throwing.
    std::error_code error;
    return std::filesystem::is_directory(folder, error) && Open(std::filesystem::absolute(folder).string(), {});
}
