// Shows a web page in the system's browser, or a folder in its file manager.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

// True for an http or https address without blanks or control characters.
bool IsWebAddress(std::string_view address);

class LinkOpener {
public:
    // Called once, on a later frame, when what was started to show a link found nothing to show it with.
    using Failure = std::function<void()>;

    virtual ~LinkOpener() = default;

    // False when the link is not a web address, or nothing could be started to show it; `onFailed` is then not called.
    bool OpenLink(std::string_view link, Failure onFailed = {});
    // False when there is no such folder, or nothing could be started to show it.
    bool OpenFolder(const std::filesystem::path& folder);

protected:
    // The target is a web address or an absolute path, so it cannot be taken for an option.
    virtual bool Open(const std::string& target, Failure onFailed) = 0;
};
