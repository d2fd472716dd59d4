// The shipped program: reads the command line, opens the window and runs the game in it.
#include <cstdio>

#include <CLI/CLI.hpp>

#include "app/game.h"
#include "app/main_loop.h"
#include "app/start_game.h"
#include "engine/audio/openal_output.h"
#include "engine/core/application.h"
#include "engine/math/random.h"
#include "engine/render/gles/gles_backend.h"
#include "engine/render/graphics.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "game/developer/developer_tools.h"
#include "platform/desktop/desktop_platform.h"
#include "platform/desktop/desktop_window.h"
#include "platform/desktop/folders.h"

namespace {

constexpr int usageStatus = 2;

// An empty folder and an absent size mean that the option was not given, and Play and the platform
// fall back on their defaults.
struct Options {
    std::filesystem::path dataFolder;
    std::optional<PixelSize> windowSize;
};

void DescribeOptions(CLI::App& commandLine, Options& options) {
    const AppIdentity identity = AppIdentity::OfThisBuild();
    commandLine.set_version_flag("--version", identity.productName + " " + identity.version,
                                 "Print the version and exit");
    // The check answers an error text, and an empty one means the name is fine. Without it, an
    // empty name given by mistake would look like no option at all and quietly open the default
    // folder.
    commandLine.add_option("--data-dir", options.dataFolder, "Where the save is kept [$XDG_DATA_HOME/skirmvale]")
        ->type_name("DIR")
        ->check([](const std::string& name) { return name.empty() ? "the name is empty" : ""; });
    // This runs during parsing and writes through a reference, so the options have to outlive the
    // parse, as they do in main.
    const auto readSize = [&](const std::string& text) { options.windowSize = ParseWindowSize(text); };
    commandLine.add_option_function<std::string>("--size", readSize, "The window's size [fits the display]")
        ->type_name("WxH");
}

// Answers the exit status: a failure when the game quit without its last save on the disk.
int Play(const Options& options) {
    DesktopPlatform platform(options.dataFolder.empty() ? DefaultDataFolder() : options.dataFolder, options.windowSize);
    Application app(platform);
    // The icon has its atlas to itself.
    if (const Sprite icon{"brand/window_icon"}) platform.Screen().SetIcon(icon.GetTexture()->File());
    // The time as seed gives each launch its own run of random numbers.
    Random::Seed(platform.Clock().UtcNow());
    app.Local<Graphics>().Attach(MakeGlesBackend());
    AttachAudioOutput(OpenALOutput::OpenDefaultDevice());
    if (SKIRMVALE_DEVELOPER_TOOLS) EnableDeveloperTools();
    StartGame();
    RunMainLoop(app, platform.Screen());
    // The lookup may find no core. Then there is no save to have failed, and the program ends in
    // success.
    const Game* core = app.FindLocal<Game>();
    const std::optional<std::string> failure = core ? core->save.secure.SaveFailure() : std::nullopt;
    if (!failure) return EXIT_SUCCESS;
    std::fprintf(stderr, "skirmvale: the game could not be saved: %s\n", failure->c_str());
    return EXIT_FAILURE;
}

// Passes the status through, so that a caller can report and return in one statement.
int Refuse(const std::exception& error, int status) {
    std::fprintf(stderr, "skirmvale: %s\n", error.what());
    return status;
}

// Started from the desktop, the player sees no terminal.
int RefuseInAWindow(const std::exception& error) {
    // The terminal comes first, so the message is written there before a window is attempted.
    const int status = Refuse(error, EXIT_FAILURE);
    ShowMessageWindow(AppIdentity::OfThisBuild().productName, error.what());
    return status;
}

} // namespace

int main(int argc, char** argv) {
    try {
        CLI::App commandLine("A merge auto-battler.", "skirmvale");
        Options options;
        DescribeOptions(commandLine, options);
        // The inner block keeps mistakes on the command line, which end with status 2, apart from
        // failures of the game itself.
        try {
            commandLine.parse(argc, argv);
        } catch (const CLI::Success& helpOrVersion) {
            // Help and version arrive as exceptions too. They have to be caught before the general
            // handler, or asking for help would be refused as a mistake.
            return commandLine.exit(helpOrVersion);
        } catch (const std::exception& error) {
            return Refuse(error, usageStatus);
        }
        return Play(options);
    } catch (const DataFolderInUse& error) {
        // These three handlers have to stand above the general one, which would otherwise take
        // their errors and show no window. Play has been unwound by now, so its platform is gone
        // before the message appears.
        return RefuseInAWindow(error);
    } catch (const DataFolderUnwritable& error) {
        return RefuseInAWindow(error);
    } catch (const SaveUnreadable& error) {
        return RefuseInAWindow(error);
    } catch (const std::exception& error) {
        return Refuse(error, EXIT_FAILURE);
    }
}
