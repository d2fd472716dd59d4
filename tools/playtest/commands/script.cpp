/*
 * Registers the "script" command, which reads a whole file of inputs, builds a Script from it, and
 * plays that on a freshly launched game inside one Playtest attempt. The script writes to standard
 * output, and the line returned at the end gives the seed and the tally.
 */
#include "driver/script.h"

#include <fstream>
#include <iostream>

#include <CLI/CLI.hpp>

#include "playtest.h"

namespace {

class ScriptCommand : public Command {
public:
    void DescribeOptions(CLI::App& commandLine) override {
        commandLine
            .add_option("FILE", file,
                        "Lines of: tap NAME, tap X Y, drag X Y X Y, type TEXT, wait SECONDS, dump,\n"
                        "shot FILE.png, background, restart, kill, clock +HOURS, offline, online")
            ->required()
            ->check(CLI::ExistingFile);
    }

    std::string Run(Playtest& playtest) override {
        // Built before the attempt, because its contents decide the driver's options: Driver::Shot
        // needs a graphics context, and one is made only if the options ask for it.
        const Script script(ReadFile());
        DriverOptions options = playtest.options;
        options.graphics = script.TakesPictures();

        playtest.Attempt(file, options, [&](Driver& driver) {
            driver.Launch();
            script.Run(driver, std::cout);
        });
        return fmt::format("seed={} {}", options.seed, playtest.Tally());
    }

private:
    // As a stream, so that the file may be /dev/stdin.
    std::string ReadFile() const {
        std::ifstream stream(file);
        if (!stream) throw std::runtime_error("cannot read " + file);
        return {std::istreambuf_iterator<char>(stream), {}};
    }

    std::string file;
};

const Registered<CommandEntry> scriptCommand({"script", "Plays the inputs listed in a file",
                                              MakeCommand<ScriptCommand>});

} // namespace
