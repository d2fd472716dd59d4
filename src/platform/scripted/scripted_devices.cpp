/*
 * Devices that a script steers: preferences fail on demand, the clock moves by `Advance`, and
 * links and pictures record what was asked. Callbacks go through `answers` rather than being
 * called at once.
 */
#include "platform/scripted/scripted_devices.h"

#include <cmath>
#include <sstream>
#include <stdexcept>

#include "platform/files.h"

void ScriptedPreferences::Store(const Table&) {
    if (failFlushes) throw std::runtime_error("cannot write the preferences");
}

// The parameter is moved from and hides the member, so the body reads `this->file`.
ScriptedClock::ScriptedClock(std::filesystem::path file, FileWriter& writer) : file(std::move(file)), writer(&writer) {
    constexpr int64_t latest = unixEpoch * 4; // in the year 7877, as the desktop's clock reads it
    int64_t stored = 0;
    // A file that is missing or damaged leaves the first moment, as a desktop's clock file does.
    if (std::istringstream(writer.Read(this->file).content.value_or("")) >> stored && stored >= unixEpoch &&
        stored <= latest) {
        utc = stored;
    }
}

void ScriptedClock::EndSession() {
    inSession = false;
    // A clock without a writer keeps nothing.
    if (writer) writer->Replace(file, std::to_string(utc) + "\n");
}

void ScriptedClock::Advance(double seconds) {
    // Rounded once, so that both clocks move by the same ticks.
    const int64_t ticks = std::llround(seconds * ticksPerSecond);
    utc += ticks;
    steady += ticks;
}

bool ScriptedLinks::Open(const std::string& target, Failure onFailed) {
    opened.push_back(target);
    // With `NoBrowser` the start succeeds and the failure follows later; with `NoOpener` the
    // answer is false and `onFailed` is dropped.
    if (outcome == Outcome::NoBrowser && onFailed) answers.Post(std::move(onFailed));
    return outcome != Outcome::NoOpener;
}

void ScriptedPictures::Download(const std::string& address, Callback onAnswer) {
    requested.push_back(address);
    // Chosen now, so later changes to `served` leave this answer as it is.
    const PictureAnswer answer = served.contains(address) ? served.at(address) : PictureAnswer{.error = "Not found"};
    answers.Post([answer, onAnswer = std::move(onAnswer)] { onAnswer(answer); });
}
