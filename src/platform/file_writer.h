// Replaces files on a thread of its own, for files that the game need not wait for, such as the reminders it keeps for
// when it is closed: a frame goes on while the disk catches up. Each file keeps the promise of `Files::Replace`, the
// old or the new content whole, and a file given again before its last content was written gets only the newest. What
// is queued is written before the writer is destroyed.
#pragma once

#include <condition_variable>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

class FileWriter {
public:
    FileWriter() = default;
    FileWriter(const FileWriter&) = delete;
    FileWriter& operator=(const FileWriter&) = delete;
    // Waits for what is queued, and prints a failure that nobody took to the standard error stream.
    ~FileWriter();

    void Replace(const std::filesystem::path& file, std::string content);

    // Until the file's content given so far is written, or has failed to be. Call it before reading the file.
    void Wait(const std::filesystem::path& file);
    // Until everything given so far is.
    void WaitForAll();

    // Why the last write of the file failed, once; nothing if it did not, or if that has been taken already.
    std::optional<std::string> TakeFailure(const std::filesystem::path& file);

private:
    void Work(const std::stop_token& stop);

    std::mutex mutex;
    std::condition_variable_any changed;
    std::map<std::filesystem::path, std::string> queued;
    std::optional<std::filesystem::path> writing;
    std::map<std::filesystem::path, std::string> failures;
    std::jthread worker; // last, so that it stops before the rest is destroyed
};
