/*
 * Turns page requests into jobs on a queue that worker threads empty, and hands the caller a
 * PendingPage with the future of its job. Worker and taker both claim a job by exchanging its
 * `begun` flag, and whoever finds it false does the reading. Letting go of a PendingPage sets the
 * same flag. `mutex` guards the queue alone, while the finished page comes back through the job's
 * promise.
 */
#include "engine/render/page_reader.h"

#include <algorithm>
#include <chrono>
#include <exception>
#include <stdexcept>

#include <SDL_thread.h>
#include <fmt/format.h>

PageReader::PageReader(int workers, ReadFile read) : read(std::move(read)) {
    for (int i = 0; i < std::max(workers, 1); ++i) {
        this->workers.emplace_back([this](const std::stop_token& stop) { Work(stop); });
    }
}

PageReader::~PageReader() {
    for (std::jthread& worker : workers) worker.request_stop();
    wake.notify_all();
    workers.clear();
}

PendingPage& PendingPage::operator=(PendingPage&& other) noexcept {
    if (this != &other) {
        // Gives up the page held until now, or a worker might still read it for nobody.
        Abandon();
        job = std::move(other.job);
        result = std::move(other.result);
    }
    return *this;
}

bool PendingPage::IsReady() const {
    return result.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

ReadPage PendingPage::Take() {
    // False means that no worker has the job: this thread claims it, and the worker that pops it
    // later passes over it. Needs a page that came from Read, as a default one has no job.
    if (!job->begun.exchange(true)) return PageReader::ReadNow(job->request, job->read);
    try {
        return result.get();
    } catch (...) {
        // Must be called inside the handler, because Failed looks at the exception in hand.
        return PageReader::Failed(job->request);
    }
}

PendingPage PageReader::Read(PageRequest request) {
    PendingPage page;
    page.job = std::make_shared<PendingPage::Job>();
    // The job is filled in before it is queued, since a worker may begin it as soon as the lock is
    // released.
    page.job->request = std::move(request);
    page.job->read = read;
    page.result = page.job->result.get_future();
    {
        const std::scoped_lock lock(mutex);
        waiting.push_back(page.job);
    }
    wake.notify_one();
    return page;
}

ReadPage PageReader::ReadNow(const PageRequest& request, const ReadFile& read) {
    Bitmap pixels;
    try {
        pixels = read(request.file);
        // A wrong size takes the same way out as a file that cannot be read.
        if (pixels.size != request.size) {
            throw std::runtime_error(fmt::format("{} has the wrong size.", request.file.string()));
        }
    } catch (...) {
        return Failed(request);
    }
    return Levels(request, std::move(pixels));
}

ReadPage PageReader::Levels(const PageRequest& request, Bitmap pixels) {
    ReadPage page;
    // With 1 halving and 3 levels, a page 1024 wide gives levels 512, 256 and 128 wide. There is
    // one level even when none is asked for.
    for (int i = 0; i < request.halvings; ++i) pixels = pixels.Halved();
    page.levels.push_back(std::move(pixels));
    while (static_cast<int>(page.levels.size()) < request.levels) page.levels.push_back(page.levels.back().Halved());
    return page;
}

ReadPage PageReader::Failed(const PageRequest& request) {
    std::string error;
    try {
        // Throws the exception in hand again, to sort it by type. With none in hand this would end
        // the program.
        throw;
    } catch (const std::exception& failure) {
        error = failure.what();
    } catch (...) {
        error = fmt::format("{} cannot be read.", request.file.string());
    }
    // Goes through Levels too, so that a failed page has as many levels, of the same sizes, as a
    // good one.
    ReadPage page = Levels(request, Bitmap(request.size));
    page.error = std::move(error);
    return page;
}

int PageReader::DefaultWorkers() {
    constexpr int most = 4;
    // The count is 0 when it is unknown. As an int that gives -1, which is raised to 1; 8 cores
    // give 7, cut to 4.
    return std::clamp(static_cast<int>(std::thread::hardware_concurrency()) - 1, 1, most);
}

void PageReader::Work(const std::stop_token& stop) {
    // A failed read leaves its error text in SDL's store for this thread, which SDL frees only for threads of its own.
    struct ThreadEnd {
        ThreadEnd() = default;
        ThreadEnd(const ThreadEnd&) = delete;
        ThreadEnd& operator=(const ThreadEnd&) = delete;
        ~ThreadEnd() { SDL_TLSCleanup(); }
    } const end;
    while (true) {
        std::shared_ptr<PendingPage::Job> job;
        {
            // Held only while the queue is touched, so that a long read holds up neither Read nor
            // the other workers.
            std::unique_lock lock(mutex);
            if (!wake.wait(lock, stop, [this] { return !waiting.empty(); })) return;
            job = std::move(waiting.front());
            waiting.pop_front();
        }
        // The main thread may have taken it meanwhile, or let go of it.
        if (job->begun.exchange(true)) continue;
        try {
            job->result.set_value(ReadNow(job->request, job->read));
        } catch (...) {
            // Out of memory, most likely: the taker makes the page up as one that could not be read.
            job->result.set_exception(std::current_exception());
        }
    }
}
