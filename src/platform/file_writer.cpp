/*
 * Writes files on one background thread, which the first Replace starts. Content goes from
 * `queued` into `writing`, one file at a time, and leaves it once written or failed; a failure is
 * kept by file until it is taken. The mutex guards these, and `changed` wakes the worker for new
 * content and the waiting callers after each write.
 */
#include "platform/file_writer.h"

#include <cstdio>

#include "platform/files.h"

namespace {

// Of the exception being handled. An empty text, the last resort, needs no memory of its own.
std::optional<std::string> WhyItFailed(const std::filesystem::path& file) noexcept {
    // Holds an empty text from the start, so a failure is still returned when copying its reason
    // throws.
    std::optional<std::string> failure(std::in_place);
    try {
        // Needs an exception in flight, so this may be called only from within a catch block.
        throw;
    } catch (const std::exception& error) {
        try {
            *failure = error.what();
        } catch (...) {
        }
    } catch (...) {
        try {
            *failure = "cannot write " + file.string();
        } catch (...) {
        }
    }
    return failure;
}

} // namespace

FileWriter::~FileWriter() {
    WaitForAll();
    if (worker.joinable()) {
        worker.request_stop();
        changed.notify_all();
        worker.join();
    }
    // The last chance to tell of failures that nobody took.
    for (const auto& [file, failure] : failures) std::fprintf(stderr, "%s\n", failure.c_str());
}

void FileWriter::Replace(const std::filesystem::path& file, std::string content) {
    {
        const std::lock_guard lock(mutex);
        // Content still queued for the same file is replaced and never written. Content already
        // being written is finished first, and this follows it.
        queued.insert_or_assign(file, std::move(content));
        if (!worker.joinable()) worker = std::jthread([this](const std::stop_token& stop) { Work(stop); });
    }
    changed.notify_all();
}

void FileWriter::Wait(const std::filesystem::path& file) {
    std::unique_lock lock(mutex);
    changed.wait(lock, [&] { return !queued.contains(file) && !IsWriting(file); });
}

Files::Reading FileWriter::Read(const std::filesystem::path& file) {
    {
        const std::lock_guard lock(mutex);
        // The queued content is the newer one, so it is looked for before the one being written.
        if (const auto found = queued.find(file); found != queued.end()) return {.content = found->second};
        if (IsWriting(file)) return {.content = writing.mapped()};
    }
    // Only the caller's thread gives content, so none can come for this file meanwhile.
    return Files::ReadWhole(file);
}

bool FileWriter::IsWritten(const std::filesystem::path& file) {
    const std::lock_guard lock(mutex);
    return !queued.contains(file) && !IsWriting(file);
}

void FileWriter::WaitForAll() {
    std::unique_lock lock(mutex);
    changed.wait(lock, [&] { return queued.empty() && writing.empty(); });
}

std::optional<std::string> FileWriter::TakeFailure(const std::filesystem::path& file) {
    const std::lock_guard lock(mutex);
    const auto failure = failures.find(file);
    if (failure == failures.end()) return std::nullopt;
    std::string reason = std::move(failure->second);
    failures.erase(failure);
    return reason;
}

void FileWriter::Work(const std::stop_token& stop) {
    std::unique_lock lock(mutex);
    while (true) {
        changed.wait(lock, stop, [&] { return !queued.empty(); });
        // Reached only with nothing queued, so a stop does not drop content that still waits.
        if (queued.empty()) return; // asked to stop
        // Moved under the lock, so the file is at every moment in one of the two and Wait cannot
        // miss it.
        writing = queued.extract(queued.begin());
        // The disk is written without the lock, so that callers can queue more meanwhile. They
        // only read `writing`, which this thread alone changes.
        lock.unlock();
        std::optional<std::string> failure = Write(writing.key(), writing.mapped());
        lock.lock();
        if (failure) {
            // The node is reused, with the reason in place of the content, so that noting a
            // failure allocates no new one.
            writing.mapped() = std::move(*failure);
            auto inserted = failures.insert(std::move(writing));
            // An older failure of this file makes the insertion hand the node back, and the newer
            // reason replaces the old.
            if (!inserted.inserted) inserted.position->second = std::move(inserted.node.mapped());
        } else {
            // A later success clears the failure before it, as the file now holds newer content.
            failures.erase(writing.key());
        }
        // Must come before the notification, or those who wait would find the file still being
        // written.
        writing = {};
        changed.notify_all();
    }
}

std::optional<std::string> FileWriter::Write(const std::filesystem::path& file,
                                             const std::string& content) const noexcept {
    try {
        write(file, content);
        return std::nullopt;
    } catch (...) {
        return WhyItFailed(file);
    }
}
