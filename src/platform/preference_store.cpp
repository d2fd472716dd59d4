/*
 * Edits change `values` alone; a flush compares it with `stored`, the table last handed over, and
 * passes the whole table to the derived class's `Store`. A background write can fail after that,
 * so `Flush` and `FinishWriting` both collect late failures, and `mustStore` carries the need to
 * write again to the next flush.
 */
#include "platform/preference_store.h"

#include <stdexcept>

namespace {

template <class T>
T Read(const PreferenceStore::Table& values, std::string_view key, T fallback) {
    const auto entry = values.find(key);
    // Null for another type too: a key set as the int 3 and read as a float gives the fallback.
    const T* value = entry == values.end() ? nullptr : std::get_if<T>(&entry->second);
    return value ? *value : fallback;
}

} // namespace

int PreferenceStore::GetInt(std::string_view key, int fallback) const {
    return Read(values, key, fallback);
}

float PreferenceStore::GetFloat(std::string_view key, float fallback) const {
    return Read(values, key, fallback);
}

std::string PreferenceStore::GetString(std::string_view key, std::string fallback) const {
    return Read(values, key, std::move(fallback));
}

void PreferenceStore::SetInt(std::string_view key, int value) {
    values[std::string(key)] = value;
}

void PreferenceStore::SetFloat(std::string_view key, float value) {
    values[std::string(key)] = value;
}

void PreferenceStore::SetString(std::string_view key, std::string value) {
    values[std::string(key)] = std::move(value);
}

void PreferenceStore::DeleteKey(std::string_view key) {
    values.erase(std::string(key));
}

void PreferenceStore::Flush() {
    // Asked first: a write that ends between the two questions is then reported by the second.
    const bool wasWritten = IsWritten();
    // Taking the failure clears it in the store, so this copy serves the decisions and the throw
    // below.
    const std::optional<std::string> failure = TakeFailure();
    if (failure) {
        writeFailure = failure;
    } else if (wasWritten && !mustStore) {
        writeFailure.reset();
    }
    if (values == stored && !failure && !mustStore) return;
    try {
        Store(values);
    } catch (const std::exception& error) {
        writeFailure = error.what();
        // Makes the next flush store even if the edits are undone by then and `values` equals
        // `stored` again.
        mustStore = true;
        throw;
    }
    // Updated before the throw below: the table has been handed over, so only the old failure is
    // reported.
    stored = values;
    mustStore = false;
    if (failure) throw std::runtime_error(*failure);
    if (!WritesInBackground()) writeFailure.reset();
}

std::optional<std::string> PreferenceStore::FinishWriting() {
    WaitUntilWritten();
    if (std::optional<std::string> failure = TakeFailure()) {
        writeFailure = failure;
        // `stored` already holds the lost table, so without this the next flush would see no
        // change and skip it.
        mustStore = true;
    } else if (!mustStore) {
        writeFailure.reset();
    }
    return writeFailure;
}
