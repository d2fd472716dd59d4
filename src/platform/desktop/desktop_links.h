// Opens links and folders with the desktop's opener program. The target is its one argument; no shell sees it.
#pragma once

#include <vector>

#include <sys/types.h>

#include "platform/link_opener.h"

class AnswerQueue;

class DesktopLinks : public LinkOpener {
public:
    explicit DesktopLinks(AnswerQueue& answers, std::string opener = "xdg-open")
        : answers(answers), opener(std::move(opener)) {}

    // Clears away the openers that have ended, and posts the failure of each that ended without showing its target.
    void Poll();

protected:
    bool Open(const std::string& target, Failure onFailed) override;

private:
    struct Running {
        pid_t process;
        Failure onFailed;
    };

    AnswerQueue& answers;
    std::string opener;
    std::vector<Running> running;
};
