#include "engine/render/page_reader.h"

#include <atomic>
#include <chrono>
#include <future>
#include <mutex>
#include <thread>

#include <gmock/gmock.h>

namespace {

using namespace std::chrono_literals;

// A page that the caller must have at once is read on its own thread, not behind the pages queued before it.
TEST(PageReader, APageTakenBeforeAnyWorkerBeganItIsReadAtOnce) {
    std::promise<void> release;
    const std::shared_future<void> released = release.get_future().share();
    std::atomic<bool> slowDone = false;
    PageReader reader(1, [&](const std::filesystem::path& file) {
        if (file == "slow") {
            released.wait_for(5s); // a caller who waited behind it would see it done
            slowDone = true;
        }
        return Bitmap({2, 2});
    });
    PendingPage slow = reader.Read({.file = "slow", .size = {2, 2}});
    PendingPage quick = reader.Read({.file = "quick", .size = {2, 2}, .halvings = 1});

    const ReadPage page = quick.Take();
    EXPECT_FALSE(slowDone);
    ASSERT_EQ(page.levels.size(), 1u);
    EXPECT_EQ(page.levels[0].size, Vector2Int(1, 1));
    EXPECT_TRUE(page.error.empty());

    release.set_value();
    EXPECT_TRUE(slow.Take().error.empty());
    EXPECT_TRUE(slowDone);
}

TEST(PageReader, AFileOfTheWrongSizeIsReportedAndLeftTransparent) {
    PageReader reader(1, [](const std::filesystem::path&) { return Bitmap({4, 4}); });
    PendingPage pending = reader.Read({.file = "page", .size = {8, 8}, .levels = 2});
    const ReadPage page = pending.Take();
    EXPECT_THAT(page.error, testing::HasSubstr("wrong size"));
    ASSERT_EQ(page.levels.size(), 2u);
    EXPECT_EQ(page.levels[1].size, Vector2Int(4, 4));
}

// Pages let go of before a worker began them, or asked for again, are not read: they would delay the pages that a scene
// waits for.
TEST(PageReader, APageLetGoOfIsNeverRead) {
    std::promise<void> release;
    const std::shared_future<void> released = release.get_future().share();
    std::mutex mutex;
    std::vector<std::string> read;
    PageReader reader(1, [&](const std::filesystem::path& file) {
        if (file == "slow") released.wait_for(5s);
        const std::scoped_lock lock(mutex);
        read.push_back(file.string());
        return Bitmap({2, 2});
    });
    PendingPage slow = reader.Read({.file = "slow", .size = {2, 2}});
    reader.Read({.file = "dropped", .size = {2, 2}});
    PendingPage asked = reader.Read({.file = "asked before", .size = {2, 2}});
    asked = reader.Read({.file = "asked again", .size = {2, 2}, .halvings = 1});
    PendingPage wanted = reader.Read({.file = "wanted", .size = {2, 2}});

    release.set_value();
    const auto deadline = std::chrono::steady_clock::now() + 5s;
    while (!wanted.IsReady() && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(1ms);
    ASSERT_TRUE(wanted.IsReady());
    EXPECT_TRUE(asked.IsReady());
    const std::scoped_lock lock(mutex);
    EXPECT_THAT(read, testing::ElementsAre("slow", "asked again", "wanted"));
}

// Whatever a read throws, on a worker or on the thread that takes the page, is that page failing to be read.
TEST(PageReader, AnyExceptionOfAReadIsThatPageFailing) {
    PageReader reader(1, [](const std::filesystem::path& file) -> Bitmap {
        if (file == "odd") throw 42;
        throw std::runtime_error("no such page");
    });
    for (const bool onWorker : {true, false}) {
        SCOPED_TRACE(onWorker ? "on a worker" : "on the taker's thread");
        PendingPage odd = reader.Read({.file = "odd", .size = {4, 4}, .levels = 2});
        PendingPage missing = reader.Read({.file = "missing", .size = {4, 4}});
        const auto deadline = std::chrono::steady_clock::now() + 5s;
        while (onWorker && !missing.IsReady() && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(1ms);
        }
        const ReadPage page = odd.Take();
        EXPECT_THAT(page.error, testing::HasSubstr("odd cannot be read"));
        ASSERT_EQ(page.levels.size(), 2u);
        EXPECT_EQ(page.levels[1].size, Vector2Int(2, 2));
        EXPECT_EQ(missing.Take().error, "no such page");
    }
}

} // namespace
