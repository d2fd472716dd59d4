// The device's stored preferences: whole numbers, floats and texts by key. Changes last only once they are flushed.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

class PreferenceStore {
public:
    using Value = std::variant<int, float, std::string>;
    using Table = std::map<std::string, Value, std::less<>>;

    virtual ~PreferenceStore() = default;

    // A key that is missing, or holds another type, gives the fallback.
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string fallback = {}) const;
    bool HasKey(std::string_view key) const { return values.contains(key); }

    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string value);
    void DeleteKey(std::string_view key);
    void DeleteAll() { values.clear(); }

    // Stores every change, or none: on failure it throws std::runtime_error, and the changes wait for the next flush. A
    // store that writes in the background has them written after the flush returns; a write that failed is reported by
    // the next flush, which throws once it has handed the changes over again.
    void Flush();

    using Keys = std::set<std::string, std::less<>>;

    // Keeps what is stored as it is, under a name of its own, before records in it that cannot be read are written
    // over; answers where, or none for a store that keeps no file. A copy kept before that holds the same under each
    // of `keys` (the whole of what is stored, where none are given) is answered instead, so that damage which outlives
    // a save is kept once. Throws std::system_error on failure.
    virtual std::optional<std::filesystem::path> CopyAside(const Keys& keys = {}) const {
        static_cast<void>(keys);
        return std::nullopt;
    }

    // Whether every change has been handed over to be stored: also after a flush that threw only to report an
    // earlier write failing.
    bool IsFlushed() const { return values == stored; }

    // Whether the stored preferences held an entry under the key that was left out when they were read, as it held a
    // value of a type that no preference has. Such a key reads as missing.
    bool IsLeftOut(std::string_view key) const { return leftOut.contains(key); }
    const Keys& LeftOut() const { return leftOut; }
    // What could not be read of the stored preferences, each as a sentence for the game's log; once.
    std::vector<std::string> TakeReadProblems() { return std::exchange(readProblems, {}); }
    // Why the newest write that is known to have ended failed: set by the flush, or the wait, that learns of it, and
    // cleared by the first that finds a later write done. A store that writes in the background learns of a write
    // only at the next flush after it.
    const std::optional<std::string>& WriteFailure() const { return writeFailure; }
    // Until what the flushes handed over is written, and answers why that failed, if it did. The next flush then
    // writes again.
    std::optional<std::string> FinishWriting();

    // What the next run would start with.
    const Table& Flushed() const { return stored; }
    void SetAll(Table table) { values = std::move(table); }

protected:
    // What a store found when it read what was stored.
    struct Contents {
        Table table;
        Keys leftOut;
        std::vector<std::string> problems;
    };

    explicit PreferenceStore(Table stored = {}) : values(stored), stored(std::move(stored)) {}
    explicit PreferenceStore(Contents read)
        : values(read.table),
          stored(std::move(read.table)),
          leftOut(std::move(read.leftOut)),
          readProblems(std::move(read.problems)) {}

    virtual void Store(const Table& table) = 0;
    // Why the table last given to `Store` could not be written after all, once; for a store that writes in the
    // background.
    virtual std::optional<std::string> TakeFailure() { return std::nullopt; }
    // A store that does not has written the table, or thrown, when `Store` returns.
    virtual bool WritesInBackground() const { return false; }
    // Whether the table last given to `Store` has been written, or has failed to be.
    virtual bool IsWritten() { return true; }
    virtual void WaitUntilWritten() {}

private:
    Table values;
    Table stored;
    Keys leftOut;
    std::vector<std::string> readProblems;
    std::optional<std::string> writeFailure;
    bool mustStore = false; // after a failure that no flush has written again
};
