// Runs one of the project's programs, as a user would from a shell.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <sys/types.h>

#include "platform/scripted/temporary_folder.h"

// The program of that name that was built with the tests.
std::filesystem::path BuiltProgram(const std::string& name);

class ChildProcess {
public:
    // Takes the arguments of env(1): changes to the environment, then the program and its arguments.
    explicit ChildProcess(std::vector<std::string> command);
    // Kills the process if it still runs.
    ~ChildProcess();

    pid_t Id() const { return process; }
    bool IsRunning() const;

    // The exit status, or 128 plus the number of the signal that ended it.
    int Wait();

    // Both of its output streams so far.
    std::string Output() const;

private:
    TemporaryFolder folder;
    std::filesystem::path outputFile = folder.Path() / "output";
    pid_t process = 0;
};
