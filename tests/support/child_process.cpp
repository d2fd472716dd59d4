/*
 * Starts a program through env with both output streams going to one file, then polls, waits for
 * or kills it by process id. An id of zero means that nothing is left to reap, which the
 * destructor relies on.
 */
#include "support/child_process.h"

#include <csignal>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include "platform/files.h"

std::filesystem::path BuiltProgram(const std::string& name) {
    return std::filesystem::read_symlink("/proc/self/exe").replace_filename(name);
}

ChildProcess::ChildProcess(std::vector<std::string> command) {
    // Tests that were started in a shell's background would otherwise hand down an ignored SIGINT.
    command.insert(command.begin(), {"env", "--default-signal"});
    std::vector<char*> arguments;
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t streams;
    posix_spawn_file_actions_init(&streams);
    posix_spawn_file_actions_addopen(&streams, STDOUT_FILENO, outputFile.c_str(), O_WRONLY | O_CREAT, S_IRWXU);
    // File actions run in the order they were added: standard error copies the descriptor just
    // opened, so both streams share one write offset.
    posix_spawn_file_actions_adddup2(&streams, STDOUT_FILENO, STDERR_FILENO);
    const int error = posix_spawnp(&process, arguments[0], &streams, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&streams);
    if (error != 0) throw std::system_error(error, std::generic_category(), "cannot start a process");
}

ChildProcess::~ChildProcess() {
    if (process == 0) return;
    kill(process, SIGKILL);
    Wait();
}

bool ChildProcess::IsRunning() const {
    siginfo_t ended{};
    // WNOWAIT leaves an ended child for Wait to reap, and si_pid stays 0 while it still runs.
    return waitid(P_PID, process, &ended, WEXITED | WNOHANG | WNOWAIT) == 0 && ended.si_pid == 0;
}

int ChildProcess::Wait() {
    int status = 0;
    waitpid(std::exchange(process, 0), &status, 0);
    // A process ended by SIGKILL, signal 9, gives 137.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

std::string ChildProcess::Output() const {
    return Files::Read(outputFile).value_or("");
}
