/*
 * Builds flags and counters on the integer accessors of the derived store.
 */
#include "framework/storage/base_save_controller.h"

#include <limits>

bool BaseSaveController::GetBool(std::string_view key, bool defaultValue) const {
    // -1 marks a missing entry; like any other number but 0 and 1, it gives the default.
    const int value = GetInt(key, -1);
    return value == 0 || value == 1 ? value == 1 : defaultValue;
}

int BaseSaveController::IncrementCounter(std::string_view counter, int defaultValue) {
    int count = GetInt(counter, defaultValue);
    // Stops at the largest int, as signed overflow is undefined.
    if (count < std::numeric_limits<int>::max()) ++count;
    SetInt(counter, count);
    return count;
}
