// Reads atlas pages on worker threads, so that the frame that first shows a page need not wait while it is decoded.
// A page is read as the back end will keep it: shrunk by the halvings asked for, with its smaller mipmaps made too.
// Reads start in the order they are asked for; nothing but the pixels crosses between threads.
#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/render/bitmap.h"

struct PageRequest {
    std::filesystem::path file;
    Vector2Int size;  // as the catalogue gives it; a file of another size is an error
    int halvings = 0; // of the page, before its mipmaps
    int levels = 1;   // the page and its smaller mipmaps
};

struct ReadPage {
    std::vector<Bitmap> levels; // largest first; transparent when the file could not be read
    std::string error;          // empty when it could
};

// A page on its way from a `PageReader`. One that is let go of before a worker began it is never read.
class PendingPage {
public:
    PendingPage() = default;
    PendingPage(PendingPage&&) noexcept = default;
    PendingPage& operator=(PendingPage&& other) noexcept;
    ~PendingPage() { Abandon(); }

    bool IsReady() const;
    // Once. A page that no worker has begun is read here and now, so that whoever cannot wait for it never waits behind
    // the pages asked for before it; one that a worker is reading is waited for.
    ReadPage Take();

private:
    friend class PageReader;
    struct Job {
        PageRequest request;
        std::function<Bitmap(const std::filesystem::path&)> read;
        std::atomic<bool> begun = false; // or given up
        std::promise<ReadPage> result;
    };

    void Abandon() {
        if (job) job->begun = true;
    }

    std::shared_ptr<Job> job;
    std::future<ReadPage> result;
};

class PageReader {
public:
    // How a file becomes pixels; tests can slow it down or make it fail.
    using ReadFile = std::function<Bitmap(const std::filesystem::path&)>;

    explicit PageReader(int workers = DefaultWorkers(), ReadFile read = Bitmap::Read);
    PageReader(const PageReader&) = delete;
    PageReader& operator=(const PageReader&) = delete;
    // Reads that have not started are dropped; those under way are finished first.
    ~PageReader();

    PendingPage Read(PageRequest request);

    // Reads the page on the calling thread. Whatever reading the file throws is reported as the page's error.
    static ReadPage ReadNow(const PageRequest& request, const ReadFile& read = Bitmap::Read);

    // Leaves a core for the main thread, and a few are enough to keep well ahead of a player.
    static int DefaultWorkers();

private:
    friend class PendingPage;

    // The page made from the file's pixels.
    static ReadPage Levels(const PageRequest& request, Bitmap pixels);
    // A transparent page, with the error of the exception being handled.
    static ReadPage Failed(const PageRequest& request);
    void Work(const std::stop_token& stop);

    ReadFile read;
    std::mutex mutex;
    std::condition_variable_any wake;
    std::deque<std::shared_ptr<PendingPage::Job>> waiting;
    std::vector<std::jthread> workers; // last, so that they stop before what they use goes
};
