#include "platform/scripted/scripted_devices.h"

#include <cmath>
#include <stdexcept>

void ScriptedPreferences::Store(const Table&) {
    if (failFlushes) throw std::runtime_error("cannot write the preferences");
}

void ScriptedClock::Advance(double seconds) {
    const int64_t ticks = std::llround(seconds * ticksPerSecond);
    utc += ticks;
    steady += ticks;
}

bool ScriptedLinks::Open(const std::string& target) {
    opened.push_back(target);
    return true;
}

void ScriptedPictures::Download(const std::string& address, Callback onAnswer) {
    requested.push_back(address);
    const PictureAnswer answer = served.contains(address) ? served.at(address) : PictureAnswer{.error = "Not found"};
    answers.Post([answer, onAnswer = std::move(onAnswer)] { onAnswer(answer); });
}
