/*
 * Gathers severe log messages in one shared list, which TakeLoggedErrors hands over and leaves
 * empty.
 */
#include "support/logged_errors.h"

#include <utility>

#include "engine/core/log.h"

namespace {

std::vector<std::string> errors;

const LogListener listener([](const LogEntry& entry) {
    if (entry.IsSevere()) errors.push_back(entry.message);
});

} // namespace

std::vector<std::string> TakeLoggedErrors() {
    return std::exchange(errors, {});
}
