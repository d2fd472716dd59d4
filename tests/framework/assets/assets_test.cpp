/*
 * Checks who keeps a lazily loaded asset in memory and when it is let go, and which folders a
 * clean-up deletes. A lazy template stays loaded as long as it has users, and a lazy instance is
 * itself such a user until its object is gone. The folder test works on a real directory tree
 * inside the data folder of the test platform.
 */
#include "engine/assets/assets.h"

#include "framework/assets/file_system.h"
#include "framework/assets/lazy_template.h"
#include "platform/files.h"
#include "support/engine_test.h"

namespace {

struct Toast : Component, ILazyInstance {
    // Keeps the callback so that a test can decide when the object ends.
    void AddEndOfObjectListener(std::function<void()> action) override { onEnd = std::move(action); }
    std::function<void()> onEnd;
};

class LazyTemplateTest : public EngineTest {
protected:
    LazyTemplateTest() {
        Assets::Register("toast", [](Node& node) { node.Add<Toast>(); });
    }
};

TEST_F(LazyTemplateTest, IsHeldUntilItsLastUserLetsGo) {
    LazyTemplate lazy("toast");
    const Node* first = &Node::Create("First");
    const Node* second = &Node::Create("Second");
    lazy.GetTemplate(first);
    lazy.GetTemplate(second);
    lazy.ReleaseTemplate(first);
    // Users are told apart by address, so releasing the first one twice must not use up the hold
    // of the second.
    lazy.ReleaseTemplate(first);
    EXPECT_TRUE(lazy.IsLoaded());
    lazy.ReleaseTemplate(second);
    EXPECT_FALSE(lazy.IsLoaded());
}

TEST_F(LazyTemplateTest, AnEndedInstanceIsDestroyedAndThenItsTemplateReleased) {
    LazyInstance<Toast> lazy("toast");
    EXPECT_EQ(lazy.GetInstance(false, nullptr), nullptr);
    const Ref<Toast> toast = lazy.GetInstance(true, nullptr);
    EXPECT_EQ(lazy.GetInstance(true, nullptr), toast.Get());

    // The end takes effect in stages: the instance is given up at once, while the object and then
    // its template go in the following frames.
    toast->onEnd();
    EXPECT_FALSE(lazy.HasInstance());
    EXPECT_TRUE(lazy.IsLoaded());
    Step(2);
    EXPECT_FALSE(toast);
    EXPECT_FALSE(lazy.IsLoaded());

    EXPECT_EQ(LazyInstance<Toast>("missing").GetInstance(true, nullptr), nullptr);
}

using FileSystemTest = EngineTest;

TEST_F(FileSystemTest, DeletesOnlyEmptyFoldersBelowTheStart) {
    const std::filesystem::path start = platform.DataFolder() / "start";
    const std::filesystem::path outside = platform.DataFolder() / "outside/empty";
    for (const auto& folder : {start / "b/c", start / "kept", outside}) create_directories(folder);
    Files::Replace(start / "kept/file", "");
    // The link leads to a folder that holds an empty one. The clean-up must not follow it, or it
    // would delete outside its start.
    create_directory_symlink(outside.parent_path(), start / "link");

    std::string report;
    EXPECT_EQ(FileSystem::DeleteEmptyChildFolders(start, report), 2);
    // Children go before parents: b becomes empty only when c is gone, so it is reported second.
    EXPECT_EQ(report, (start / "b/c").string() + "\n" + (start / "b").string() + "\n");
    EXPECT_TRUE(exists(start / "kept/file") && exists(outside));

    // The last argument is a running count. An error adds to the report and hands the 2 back
    // unchanged.
    EXPECT_EQ(FileSystem::DeleteEmptyChildFolders(start / "missing", report, 2), 2);
    EXPECT_THAT(report, testing::HasSubstr("An error occured within: "));
}

} // namespace
