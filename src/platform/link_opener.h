// Shows a web page in the system's browser, or a folder in its file manager.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// True for an http or https address without blanks or control characters.
bool IsWebAddress(std::string_view address);

class LinkOpener {
public:
    virtual ~LinkOpener() = default;

    // False when the link is not a web address, or nothing could be started to show it.
    bool OpenLink(std::string_view link);
    // False when there is no such folder, or nothing could be started to show it.
    bool OpenFolder(const std::filesystem::path& folder);

protected:
    // The target is a web address or an absolute path, so it cannot be taken for an option.
    virtual bool Open(const std::string& target) = 0;
};
