#include "platform/desktop/desktop_links.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

void DesktopLinks::Poll() {
    std::erase_if(running, [](pid_t process) { return waitpid(process, nullptr, WNOHANG) != 0; });
}

bool DesktopLinks::Open(const std::string& target) {
    // In a process group of its own, the browser survives a Ctrl-C meant for the game.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);

    std::string argument = target;
    char* const arguments[] = {opener.data(), argument.data(), nullptr};
    pid_t process = 0;
    const bool started = posix_spawnp(&process, opener.c_str(), nullptr, &attributes, arguments, environ) == 0;
    posix_spawnattr_destroy(&attributes);
    if (started) running.push_back(process);
    return started;
}
