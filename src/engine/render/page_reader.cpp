#include "engine/render/page_reader.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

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

std::future<ReadPage> PageReader::Read(PageRequest request) {
    std::packaged_task<ReadPage()> task([request = std::move(request), this] { return ReadNow(request, read); });
    std::future<ReadPage> result = task.get_future();
    {
        const std::scoped_lock lock(mutex);
        waiting.push_back(std::move(task));
    }
    wake.notify_one();
    return result;
}

ReadPage PageReader::ReadNow(const PageRequest& request, const ReadFile& read) {
    ReadPage page;
    Bitmap pixels;
    try {
        pixels = read(request.file);
        if (pixels.size != request.size) {
            throw std::runtime_error(fmt::format("{} has the wrong size.", request.file.string()));
        }
    } catch (const std::exception& failure) {
        page.error = failure.what();
        pixels = Bitmap(request.size);
    }
    for (int i = 0; i < request.halvings; ++i) pixels = pixels.Halved();
    page.levels.push_back(std::move(pixels));
    while (static_cast<int>(page.levels.size()) < request.levels) page.levels.push_back(page.levels.back().Halved());
    return page;
}

int PageReader::DefaultWorkers() {
    constexpr int most = 4;
    return std::clamp(static_cast<int>(std::thread::hardware_concurrency()) - 1, 1, most);
}

void PageReader::Work(const std::stop_token& stop) {
    while (true) {
        std::packaged_task<ReadPage()> task;
        {
            std::unique_lock lock(mutex);
            if (!wake.wait(lock, stop, [this] { return !waiting.empty(); })) return;
            task = std::move(waiting.front());
            waiting.pop_front();
        }
        task();
    }
}
