/*
 * Turns a script's text into a list of actions, then plays them on a driver. The constructor
 * parses each line into a verb and an argument, and the two parse functions answer with a closure
 * or with null, which makes the constructor throw. Run then calls the closures in order, so a
 * malformed line stops the script before the driver has done anything.
 */
#include "driver/script.h"

#include <sstream>

#include "driver/driver.h"
#include "driver/on_screen.h"
#include "engine/format/strings.h"

namespace {

using ScriptAction = std::function<void(Driver&, std::ostream&)>;

constexpr float largestNumber = 1e6f;

// Empty unless the text is nothing but numbers, none of them negative.
std::vector<float> Numbers(const std::string& text) {
    std::istringstream words(text);
    std::vector<float> numbers;
    while (!words.eof()) {
        float number = 0;
        // One bad word empties the whole result, so the callers' checks on the size fail: "3 4"
        // gives two numbers, "3 x" gives none. Empty text fails here too.
        if (!(words >> number) || number < 0 || number > largestNumber) return {};
        numbers.push_back(number);
    }
    return numbers;
}

std::string Unescape(std::string text) {
    for (const auto& [escape, key] : {std::pair{"\\n", "\n"}, {"\\b", "\b"}, {"\\d", "\x7f"}}) {
        // No replacement holds a backslash, so the search runs out of matches and the loop ends.
        for (size_t at; (at = text.find(escape)) != std::string::npos;) text.replace(at, 2, key);
    }
    return text;
}

ScriptAction Do(auto act) {
    return [act](Driver& driver, std::ostream&) { act(driver); };
}

ScriptAction ParseBare(const std::string& verb) {
    if (verb == "dump") return [](Driver&, std::ostream& out) { out << OnScreen::Dump(); };
    if (verb == "background") return Do([](Driver& driver) { driver.Background(); });
    if (verb == "restart") return Do([](Driver& driver) { driver.Restart(); });
    if (verb == "kill") return Do([](Driver& driver) { driver.Kill(); });
    if (verb == "offline") return Do([](Driver& driver) { driver.SetOnline(false); });
    if (verb == "online") return Do([](Driver& driver) { driver.SetOnline(true); });
    return nullptr;
}

ScriptAction ParseWithArgument(const std::string& verb, const std::string& text) {
    const std::vector<float> n = Numbers(text);
    // The stream reads "+8" as 8, so the sign has to be looked for in the text itself.
    const bool isHours = n.size() == 1 && text.starts_with('+');
    // Must come before the tap by name: "tap 120 300" is a point, while "tap 120" falls through
    // and is a name.
    if (verb == "tap" && n.size() == 2) return Do([n](Driver& driver) { driver.Tap(Vector2(n[0], n[1])); });
    if (verb == "tap") return Do([text](Driver& driver) { driver.Tap(text); });
    if (verb == "drag" && n.size() == 4) return Do([n](Driver& driver) { driver.Drag({n[0], n[1]}, {n[2], n[3]}); });
    if (verb == "type") return Do([text](Driver& driver) { driver.Type(Unescape(text)); });
    if (verb == "wait" && n.size() == 1) return Do([n](Driver& driver) { driver.Wait(n[0]); });
    if (verb == "shot") return Do([text](Driver& driver) { driver.Shot(text); });
    if (verb == "clock" && isHours) return Do([n](Driver& driver) { driver.AdvanceClock(n[0]); });
    if (verb == "background" && isHours) return Do([n](Driver& driver) { driver.Background(n[0]); });
    return nullptr;
}

} // namespace

Script::Script(const std::string& text) {
    int number = 0;
    for (std::string_view line : Strings::Split(text, '\n')) {
        // Counted before blank lines and remarks are skipped, so that errors give the line's place
        // in the text.
        ++number;
        line = Strings::Trim(line);
        if (!line.starts_with("type ")) line = Strings::Trim(line.substr(0, line.find('#')));
        if (line.empty()) continue;

        const std::string verb(line.substr(0, line.find_first_of(" \t")));
        const std::string argument(Strings::Trim(line.substr(verb.size())));
        ScriptAction action = argument.empty() ? ParseBare(verb) : ParseWithArgument(verb, argument);
        if (!action) throw std::invalid_argument(fmt::format("line {}: cannot understand \"{}\"", number, line));
        // The actions hold copies of their arguments, so they outlive the text.
        lines.push_back({number, std::move(action)});
        takesPictures |= verb == "shot";
    }
}

void Script::Run(Driver& driver, std::ostream& out) const {
    for (const Line& line : lines) {
        try {
            line.action(driver, out);
        } catch (const std::exception& error) {
            // The first failure ends the run, and later lines are not played.
            throw std::runtime_error(fmt::format("line {}: {}", line.number, error.what()));
        }
    }
}
