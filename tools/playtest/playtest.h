// What the commands of the playtest program share. To add a command, put a file like this in commands/:
//
//     class Stroll : public Command { ... };
//     const Registered<CommandEntry> stroll({"stroll", "Walks through the menus", MakeCommand<Stroll>});
#pragma once

#include <memory>

#include "driver/driver.h"
#include "registered.h"

namespace CLI {
class App;
}

// One run of the program: the common options, and the tally of what went wrong.
class Playtest {
public:
    // Hands `play` a driver that is yet to be launched, and quits the game afterwards. A failure is counted, and
    // printed with what is needed to repeat it. Answers whether all went well. A frame that does not end in two
    // minutes ends the program.
    bool Attempt(std::string_view label, const DriverOptions& chosen, const std::function<void(Driver&)>& play);

    // The common options for one of a command's starts. With --data-dir, its save is kept in a folder of that name
    // within it, so that no start finds the save another has left.
    DriverOptions OptionsFor(std::string_view folder) const;

    int Errors() const { return errors; }
    int Stalls() const { return stalls; }
    // "errors=0 stalls=0"
    std::string Tally() const;

    DriverOptions options;

private:
    int errors = 0;
    int stalls = 0;
};

// The folder of a player who has finished the campaign, as `--seed 3 play --days 30` left it on day 25, whose save
// has a record in each slot.
const std::filesystem::path& LateGameSave();

class Command {
public:
    virtual ~Command() = default;

    virtual void DescribeOptions(CLI::App& commandLine) = 0;
    // Answers the closing line of key=value figures.
    virtual std::string Run(Playtest& playtest) = 0;
};

struct CommandEntry {
    std::string name;
    std::string summary;
    std::unique_ptr<Command> (*make)();
};

template <class T>
std::unique_ptr<Command> MakeCommand() {
    return std::make_unique<T>();
}
