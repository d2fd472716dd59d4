#include "engine/render/page_reader.h"

#include <atomic>
#include <chrono>
#include <future>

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

} // namespace
