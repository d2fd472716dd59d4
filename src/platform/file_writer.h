// Replaces files on a thread of its own, for files that the game need not wait for, such as the reminders it keeps for
// when it is closed: a frame goes on while the disk catches up. Each file keeps the promise of `Files::Replace`, the
// old or the new content whole, and a file given again before its last content was written gets only the newest. What
// is queued is written before the writer is destroyed. Whatever a write throws, or the worker meets around it, is that
// write failing.
#pragma once

#include <condition_variable>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

#include "platform/files.h"

class FileWriter {
public:
    // How content reaches a file; tests can slow it down or make it fail.
    using WriteFile = std::function<void(const std::filesystem::path&, std::string_view)>;

    explicit FileWriter(WriteFile write = Files::Replace) : write(std::move(write)) {}
    FileWriter(const FileWriter&) = delete;
    FileWriter& operator=(const FileWriter&) = delete;
    // Waits for what is queued, and prints a failure that nobody took to the standard error stream.
    ~FileWriter();

    void Replace(const std::filesystem::path& file, std::string content);

    // Until the file's content given so far is written, or has failed to be. Call it before reading the file.
    void Wait(const std::filesystem::path& file);
    // What the file holds once the content given so far is written, without waiting for the disk: the newest content
    // given, or else the file as read.
    Files::Reading Read(const std::filesystem::path& file);
    // Until everything given so far is.
    void WaitForAll();

    // Why the last write of the file failed, once; nothing if it did not, or if that has been taken already.
    std::optional<std::string> TakeFailure(const std::filesystem::path& file);
    // Whether the content given so far for the file has been written, or has failed to be.
    bool IsWritten(const std::filesystem::path& file);

    // Writes at once, on the caller's thread, the way the background writes go. Throws on failure.
    void ReplaceNow(const std::filesystem::path& file, std::string_view content) const { write(file, content); }

private:
    using Contents = std::map<std::filesystem::path, std::string>;

    void Work(const std::stop_token& stop);
    // Answers why the write failed, if it did.
    std::optional<std::string> Write(const std::filesystem::path& file, const std::string& content) const noexcept;
    bool IsWriting(const std::filesystem::path& file) const { return !writing.empty() && writing.key() == file; }

    WriteFile write;
    std::mutex mutex;
    std::condition_variable_any changed;
    Contents queued;
    // Taken out of `queued`, and then, if it fails, put into `failures` with its reason: no memory is needed for that.
    Contents::node_type writing;
    Contents failures;
    std::jthread worker; // last, so that it stops before the rest is destroyed
};
