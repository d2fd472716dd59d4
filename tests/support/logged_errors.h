// A test fails if it ends with an error, assertion or exception in the log that it has not taken.
#pragma once

#include <string>
#include <vector>

#include "engine/core/log.h"

// The severe messages logged since the last call:
//     EXPECT_THAT(TakeLoggedErrors(), ElementsAre(HasSubstr("could not be found")));
std::vector<std::string> TakeLoggedErrors();

// The messages of one type that are logged while it lives.
class LoggedMessages {
public:
    explicit LoggedMessages(LogType type)
        : listener([this, type](const LogEntry& entry) {
              if (entry.type == type) messages.push_back(entry.message);
          }) {}

    std::vector<std::string> messages;

private:
    LogListener listener;
};
