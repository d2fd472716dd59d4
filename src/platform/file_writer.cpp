#include "platform/file_writer.h"

#include <cstdio>

#include "platform/files.h"

FileWriter::~FileWriter() {
    WaitForAll();
    if (worker.joinable()) {
        worker.request_stop();
        changed.notify_all();
        worker.join();
    }
    for (const auto& [file, failure] : failures) std::fprintf(stderr, "%s\n", failure.c_str());
}

void FileWriter::Replace(const std::filesystem::path& file, std::string content) {
    {
        const std::lock_guard lock(mutex);
        queued.insert_or_assign(file, std::move(content));
        if (!worker.joinable()) worker = std::jthread([this](const std::stop_token& stop) { Work(stop); });
    }
    changed.notify_all();
}

void FileWriter::Wait(const std::filesystem::path& file) {
    std::unique_lock lock(mutex);
    changed.wait(lock, [&] { return !queued.contains(file) && writing != file; });
}

void FileWriter::WaitForAll() {
    std::unique_lock lock(mutex);
    changed.wait(lock, [&] { return queued.empty() && !writing; });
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
        if (queued.empty()) return; // asked to stop
        auto next = queued.extract(queued.begin());
        writing = next.key();
        lock.unlock();
        std::optional<std::string> failure;
        try {
            Files::Replace(next.key(), next.mapped());
        } catch (const std::exception& error) {
            failure = error.what();
        }
        lock.lock();
        if (failure) {
            failures.insert_or_assign(next.key(), std::move(*failure));
        } else {
            failures.erase(next.key());
        }
        writing.reset();
        changed.notify_all();
    }
}
