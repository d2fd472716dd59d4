#include "platform/desktop/desktop_links.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/answer_queue.h"

void DesktopLinks::Poll() {
    std::erase_if(running, [this](Running& opening) {
        int status = 0;
        const pid_t ended = waitpid(opening.process, &status, WNOHANG);
        if (ended == 0) return false;
        // The opener says with its exit status whether it found a program to show the target with.
        const bool shown = ended != opening.process || (WIFEXITED(status) && WEXITSTATUS(status) == 0);
        if (!shown && opening.onFailed) answers.Post(std::move(opening.onFailed));
        return true;
    });
}

bool DesktopLinks::Open(const std::string& target, Failure onFailed) {
    // In a process group of its own, the browser survives a Ctrl-C meant for the game.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);

    std::string argument = target;
    char* const arguments[] = {opener.data(), argument.data(), nullptr};
    pid_t process = 0;
    const bool started = posix_spawnp(&process, opener.c_str(), nullptr, &attributes, arguments, environ) == 0;
    posix_spawnattr_destroy(&attributes);
    if (started) running.push_back({process, std::move(onFailed)});
    return started;
}
