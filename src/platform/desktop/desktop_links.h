// Opens links and folders with the desktop's opener program. The target is its one argument; no shell sees it.
#pragma once

#include <vector>

#include <sys/types.h>

#include "platform/link_opener.h"

class DesktopLinks : public LinkOpener {
public:
    explicit DesktopLinks(std::string opener = "xdg-open") : opener(std::move(opener)) {}

    // Clears away the openers that have ended.
    void Poll();

protected:
    bool Open(const std::string& target) override;

private:
    std::string opener;
    std::vector<pid_t> running;
};
