// Logs how long a scope took, in real time.
#pragma once

#include <cstdint>
#include <string>

class ApiTimer {
public:
    explicit ApiTimer(std::string label);
    ApiTimer(const ApiTimer&) = delete;
    ApiTimer& operator=(const ApiTimer&) = delete;
    ~ApiTimer();

    // The line that would be logged now.
    std::string Report() const;

    std::string addMessage;

private:
    std::string label;
    std::int64_t startTicks;
};
