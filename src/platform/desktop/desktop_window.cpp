#include "platform/desktop/desktop_window.h"

#include <algorithm>
#include <charconv>
#include <csignal>
#include <cstdlib>

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/format.h>
#include <malloc.h>
#include <pthread.h>
#include <sys/prctl.h>
#include <unistd.h>

#ifdef __SANITIZE_ADDRESS__
// The graphics driver is never unloaded: what its globals point to would be reported as leaked once they were gone.
extern "C" int dlclose(void*) {
    return 0;
}
#endif

namespace {

constexpr int smallestSide = 120;
constexpr int largestSide = 8192;

[[noreturn]] void Fail(std::string_view what) {
    throw std::runtime_error(fmt::format("{}: {}", what, SDL_GetError()));
}

std::optional<int> ParseSide(std::string_view text) {
    int side = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), side);
    if (error != std::errc() || end != text.end() || side < smallestSide || side > largestSide) return std::nullopt;
    return side;
}

// Left to itself, SDL falls back on a driver that shows nothing.
const char* DisplayDrivers() {
    if (const char* chosen = SDL_getenv("SDL_VIDEODRIVER"); chosen && *chosen) return chosen;
    return SDL_getenv("WAYLAND_DISPLAY") ? "wayland,x11" : "x11";
}

PixelSize PortraitSizeForDisplay() {
    SDL_Rect usable{0, 0, 1920, 1080};
    SDL_GetDisplayUsableBounds(0, &usable);
    const int height = std::min(usable.h * 9 / 10, usable.w * 16 / 9); // leaves room for the title bar
    return {height * 9 / 16, height};
}

SDL_Window* OpenWindow(const DesktopWindow::Options& options) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    const PixelSize size = options.size.value_or(PortraitSizeForDisplay());
    SDL_Window* window =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height,
                         SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) Fail("cannot open a window");
    SDL_SetWindowMinimumSize(window, smallestSide, smallestSide);
    return window;
}

PixelSize Measure(void (*getSize)(SDL_Window*, int*, int*), SDL_Window* window) {
    PixelSize size;
    getSize(window, &size.width, &size.height);
    return {std::max(size.width, 1), std::max(size.height, 1)};
}

// Atlas pages, decoded and then copied to the device, which in software keeps its textures in our memory, are buffers
// of 1 to 22 MB that come and go as pages are drawn and dropped. Left to itself, the allocator puts such buffers in the
// heap once the first of them has been freed, and the holes they leave behind stay resident: over a few hundred
// battles the game grew by up to 50 MB while holding no more. Mapped on their own, they give their memory back when
// freed. The top of the heap is given back only past 8 MB, so that a frame's ebb and flow costs no system call.
void GiveLargeBuffersBack() {
    constexpr int ownMapping = 1 << 20;
    constexpr int keptAtTheTop = 8 << 20;
    mallopt(M_MMAP_THRESHOLD, ownMapping);
    mallopt(M_TRIM_THRESHOLD, keptAtTheTop);
}

extern "C" void EndAtOnce(int) {
    _exit(EXIT_FAILURE);
}

// While a message window stands: the process that waits for it.
pid_t waitingForMessage = 0;

// SDL shows its message window from a process of its own, which would stand on after ours has ended.
extern "C" void EndWithTheWaitingProcess() {
    if (waitingForMessage == 0) return;
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != waitingForMessage) _exit(EXIT_FAILURE); // it ended before that was set
}

// SDL's message window waits for its OK in a loop of its own, which never reads the quit event that SDL makes of SIGINT
// and SIGTERM, nor the one the input makes of SIGHUP: meanwhile each ends the program, and the window with it. Made
// after SDL has set its own handlers, which it puts back.
class EndOnSignal {
public:
    EndOnSignal() {
        [[maybe_unused]] static const int endsWithIt = pthread_atfork(nullptr, nullptr, EndWithTheWaitingProcess);
        waitingForMessage = getpid();
        struct sigaction end {};
        end.sa_handler = EndAtOnce;
        sigemptyset(&end.sa_mask);
        for (std::size_t i = 0; i < std::size(signals); ++i) {
            sigaction(signals[i], nullptr, &previous[i]);
            // One that the program was started to ignore stays ignored.
            if (previous[i].sa_handler != SIG_IGN) sigaction(signals[i], &end, nullptr);
        }
    }
    EndOnSignal(const EndOnSignal&) = delete;
    ~EndOnSignal() {
        for (std::size_t i = 0; i < std::size(signals); ++i) sigaction(signals[i], &previous[i], nullptr);
        waitingForMessage = 0;
    }

private:
    static constexpr int signals[] = {SIGINT, SIGTERM, SIGHUP};
    struct sigaction previous[std::size(signals)]{};
};

// SDL's message window breaks lines only where the text does.
std::string WrapLines(std::string_view text) {
    constexpr std::size_t width = 72; // characters
    std::string wrapped;
    std::size_t lineStart = 0;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = std::min(text.find_first_of(" \n", at), text.size());
        if (end - lineStart > width && at > lineStart) {
            wrapped.back() = '\n'; // the space before this word
            lineStart = at;
        }
        wrapped.append(text.substr(at, end - at));
        if (end < text.size()) wrapped += text[end];
        if (end < text.size() && text[end] == '\n') lineStart = end + 1;
        at = end + 1;
    }
    return wrapped;
}

using WindowHandle = std::unique_ptr<SDL_Window, void (*)(SDL_Window*)>;

// On X11, SDL places its message window from the position of the window it is shown over within that window's parent,
// and then adds the window's place on the screen again: with no window manager, where the parent is the screen itself,
// the message stood right of and below the game's window by the game window's own offset, and off the screen for a
// window near its right edge. It is shown over a hidden window in the screen's corner instead, sized so that the place
// that SDL gives it, across the middle and a third of the way down, is that of the game's window, moved onto the screen
// where it stands partly off it.
WindowHandle StandInForMessage(SDL_Window* over) {
    WindowHandle none(nullptr, SDL_DestroyWindow);
    if (!over || SDL_strcmp(SDL_GetCurrentVideoDriver(), "x11") != 0) return none;
    PixelRect window;
    SDL_GetWindowPosition(over, &window.x, &window.y);
    SDL_GetWindowSize(over, &window.width, &window.height);
    SDL_Rect screen{};
    if (SDL_GetDisplayUsableBounds(std::max(SDL_GetWindowDisplayIndex(over), 0), &screen) != 0) return none;
    const PixelSize stand = MessageStandInSize(window, {screen.x, screen.y, screen.w, screen.h});
    return WindowHandle(SDL_CreateWindow("", 0, 0, stand.width, stand.height, SDL_WINDOW_HIDDEN), SDL_DestroyWindow);
}

void ShowWindowOfMessage(SDL_MessageBoxFlags kind, const std::string& title, const std::string& message,
                         SDL_Window* over) {
    const EndOnSignal endOnSignal;
    // A signal that came before is waiting as SDL's quit event, which the window's loop would never read.
    SDL_PumpEvents();
    if (SDL_HasEvent(SDL_QUIT) == SDL_TRUE) EndAtOnce(SIGTERM);
    const WindowHandle standIn = StandInForMessage(over);
    SDL_ShowSimpleMessageBox(kind, title.c_str(), WrapLines(message).c_str(), standIn ? standIn.get() : over);
}

} // namespace

PixelSize ParseWindowSize(std::string_view text) {
    if (const size_t cross = text.find('x'); cross != std::string_view::npos) {
        const std::optional<int> width = ParseSide(text.substr(0, cross));
        const std::optional<int> height = ParseSide(text.substr(cross + 1));
        if (width && height) return {*width, *height};
    }
    throw std::invalid_argument(
        fmt::format("the size \"{}\" is not like 540x1170, with sides from {} to {}", text, smallestSide, largestSide));
}

PixelSize MessageStandInSize(PixelRect window, PixelRect screen) {
    // Moved onto the screen as far as it fits there.
    const auto onScreen = [](int at, int length, int from, int room) {
        return length >= room ? std::pair{from, room} : std::pair{std::clamp(at, from, from + room - length), length};
    };
    const auto [x, width] = onScreen(window.x, window.width, screen.x, screen.width);
    const auto [y, height] = onScreen(window.y, window.height, screen.y, screen.height);
    return {2 * x + width, 3 * y + height};
}

void ShowMessageWindow(const std::string& title, const std::string& message) {
    // Only a started video driver offers its own message box; before that, this SDL asks for a helper program alone.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return;
    ShowWindowOfMessage(SDL_MESSAGEBOX_ERROR, title, message, nullptr);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

DesktopWindow::Video::Video(bool offscreen) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, offscreen ? "offscreen" : DisplayDrivers(), SDL_HINT_OVERRIDE);
    // SDL turns SIGINT and SIGTERM into quit events, which nobody would read from an offscreen window.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, offscreen ? "1" : "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) Fail("cannot open the display");
    SDL_StopTextInput();
    GiveLargeBuffersBack();
}

DesktopWindow::Video::~Video() {
    SDL_Quit();
}

DesktopWindow::DesktopWindow(const Options& options)
    : title(options.title),
      offscreen(options.offscreen),
      video(options.offscreen),
      window(OpenWindow(options), SDL_DestroyWindow),
      context(SDL_GL_CreateContext(window.get()), SDL_GL_DeleteContext) {
    if (!context) Fail("cannot start OpenGL ES 3.0");
    SDL_GL_SetSwapInterval(options.offscreen ? 0 : 1);
}

DesktopWindow::~DesktopWindow() = default;

PixelSize DesktopWindow::Size() const {
    return Measure(SDL_GL_GetDrawableSize, window.get());
}

PixelSize DesktopWindow::SizeInPoints() const {
    return Measure(SDL_GetWindowSize, window.get());
}

PixelRect DesktopWindow::SafeArea() const {
    const PixelSize size = Size();
    return {0, 0, size.width, size.height};
}

float DesktopWindow::DotsPerInch() const {
    float dotsPerInch = 0;
    SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window.get()), &dotsPerInch, nullptr, nullptr);
    return dotsPerInch > 0 ? dotsPerInch : 96;
}

int DesktopWindow::RefreshRate() const {
    SDL_DisplayMode mode{};
    SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(window.get()), &mode);
    return mode.refresh_rate > 0 ? mode.refresh_rate : 60;
}

void DesktopWindow::ShowMessage(const std::string& message) {
    if (!offscreen) ShowWindowOfMessage(SDL_MESSAGEBOX_WARNING, title, message, window.get());
}

bool DesktopWindow::IsPointerVisible() const {
    return SDL_ShowCursor(SDL_QUERY) == SDL_ENABLE;
}

void DesktopWindow::SetPointerVisible(bool visible) {
    SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
}

void DesktopWindow::SetKeepAwake(bool keepAwake) {
    keepAwake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

void DesktopWindow::SetIcon(const std::filesystem::path& picture) {
    const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> icon(IMG_Load(picture.c_str()), SDL_FreeSurface);
    if (icon) SDL_SetWindowIcon(window.get(), icon.get());
}

void DesktopWindow::Present() {
    SDL_GL_SwapWindow(window.get());
}
