// Drives the real game without a display. It is a tool for testing, and no part of the shipped game.
#include <CLI/CLI.hpp>

#include "playtest.h"

namespace {

// Differs from EXIT_FAILURE on the usual platforms, so a script can tell a command that could not
// be carried out from a play that failed.
constexpr int usageStatus = 2;

void DescribeCommonOptions(CLI::App& commandLine, DriverOptions& options) {
    // The options are bound by reference and written during the parse, so the object passed in
    // must live until then.
    commandLine.add_option("--seed", options.seed, "The same seed gives the same game")->capture_default_str();
    commandLine
        .add_option("--data-dir", options.dataFolder,
                    "Where the save is kept [a fresh install]; a command of several starts, such as monkey or gallery, "
                    "keeps each in a folder of its own there")
        ->type_name("DIR");
    const auto readSize = [&](const std::string& text) { options.size = ParseWindowSize(text); };
    commandLine.add_option_function<std::string>("--size", readSize, "The screen's size [540x1170]")->type_name("WxH");
    commandLine.add_flag("--ask-consent", options.asksConsent, "Do not skip the consent screen");
    commandLine.add_flag("--log", options.printLog, "Print the game's log");
    // Drawing every frame needs graphics as well, so the one flag sets both. The count that the
    // parser passes in is ignored.
    const auto drawEveryFrame = [&](std::int64_t) { options.graphics = options.drawsEveryFrame = true; };
    commandLine.add_flag_function("--draw", drawEveryFrame, "Draw every frame, as the shipped game does");
    commandLine
        .add_option("--report-frames-over", options.reportFramesOver,
                    "Print each frame of play longer than this many milliseconds, with what came before it")
        ->type_name("MS");
}

} // namespace

int main(int argc, char** argv) {
    std::setvbuf(stdout, nullptr, _IOLBF, 0); // so that a crash loses no output

    // Declared before the parser, whose callbacks keep a reference to it.
    Playtest playtest;
    CLI::App commandLine("Drives the real game without a display.", "playtest");
    // Subcommands inherit the fallthrough when they are added, so it is set before the loop. It
    // lets the common options stand after the command's name too.
    commandLine.fallthrough()->require_subcommand(1);
    DescribeCommonOptions(commandLine, playtest.options);
    for (const auto& [name, entry] : Registered<CommandEntry>::All()) {
        // Shared with the callback, which keeps the command alive after this turn of the loop; the
        // parse still writes to its options.
        const std::shared_ptr<Command> command = entry.make();
        CLI::App& options = *commandLine.add_subcommand(name, entry.summary);
        command->DescribeOptions(options);
        // Runs inside the parse below, once the options have been read.
        options.callback([command, &playtest] { fmt::print("{}\n", command->Run(playtest)); });
    }

    try {
        commandLine.parse(argc, argv);
    } catch (const CLI::Success& help) {
        // A request for help arrives as an exception as well, and has to be caught before the
        // general handler would take it for an error.
        return commandLine.exit(help);
    } catch (const std::exception& error) {
        // Reached by a bad option and also by an exception that escapes a command's Run.
        fmt::print(stderr, "playtest: {}\n", error.what());
        return usageStatus;
    }
    return playtest.Errors() + playtest.Stalls() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
