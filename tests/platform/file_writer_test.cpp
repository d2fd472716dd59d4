/*
 * Exercises a writer that takes file contents from the caller and puts them on disk in the
 * background. Replace hands content over and returns, so a test must call Wait or WaitForAll
 * before it looks at the disk itself. Failures are kept per file until they are taken or a later
 * write of that file succeeds. Some tests pass in their own write function, to throw at will or to
 * hold the disk still with a semaphore.
 */
#include "platform/file_writer.h"

#include <semaphore>

#include <gmock/gmock.h>

#include "platform/files.h"
#include "platform/scripted/temporary_folder.h"

namespace {

class FileWriterTest : public testing::Test {
protected:
    TemporaryFolder folder;
    std::filesystem::path first = folder.Path() / "first.bin";
    std::filesystem::path second = folder.Path() / "second.bin";
    std::filesystem::path unwritable = folder.Path() / "missing" / "file.bin";
};

} // namespace

TEST_F(FileWriterTest, EachFileEndsWithItsNewestContentAndAWaitReadsIt) {
    FileWriter writer;
    for (int generation = 0; generation < 50; ++generation) {
        writer.Replace(first, std::string(10'000, static_cast<char>('a' + generation % 26)));
        writer.Replace(second, std::to_string(generation));
    }
    writer.Wait(first);
    // The last generation is 49, and 49 % 26 is 23, so the file must hold nothing but the letter
    // x.
    EXPECT_EQ(Files::Read(first), std::string(10'000, 'a' + 49 % 26));
    writer.WaitForAll();
    EXPECT_EQ(Files::Read(second), "49");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 2); // no temporary file is left
}

TEST_F(FileWriterTest, AFailureIsTakenOnceAndALaterWriteClearsIt) {
    FileWriter writer;
    writer.Replace(unwritable, "lost");
    writer.Replace(first, "kept");
    writer.WaitForAll();
    EXPECT_EQ(writer.TakeFailure(first), std::nullopt);
    EXPECT_THAT(writer.TakeFailure(unwritable), testing::Optional(testing::HasSubstr("file.bin")));
    EXPECT_EQ(writer.TakeFailure(unwritable), std::nullopt);

    writer.Replace(unwritable, "lost again");
    writer.Wait(unwritable);
    // The failure of "lost again" is deliberately not taken. Once the folder exists the next write
    // succeeds, and that success alone must clear the old failure.
    std::filesystem::create_directory(unwritable.parent_path());
    writer.Replace(unwritable, "written");
    writer.Wait(unwritable);
    EXPECT_EQ(writer.TakeFailure(unwritable), std::nullopt);
    EXPECT_EQ(Files::Read(unwritable), "written");
}

TEST_F(FileWriterTest, WhatIsQueuedIsWrittenBeforeTheWriterIsGone) {
    {
        FileWriter writer;
        writer.Replace(first, std::string(1'000'000, 'x'));
        writer.Replace(second, "last");
    }
    // No Wait was called, so these contents are there because the destructor finishes the queue
    // before it returns.
    EXPECT_EQ(Files::Read(first)->size(), 1'000'000U);
    EXPECT_EQ(Files::Read(second), "last");
}

// Whatever a write throws is that write failing; the writer goes on with the next.
TEST_F(FileWriterTest, AnyExceptionOfAWriteIsThatWriteFailing) {
    FileWriter writer([](const std::filesystem::path& file, std::string_view content) {
        // An int has no message to pass on, so the failure can name just the file, while bad_alloc
        // below also brings its own text.
        if (content == "odd") throw 42;
        if (content == "bad") throw std::bad_alloc();
        Files::Replace(file, content);
    });
    writer.Replace(first, "odd");
    writer.Replace(second, "bad");
    writer.WaitForAll();
    EXPECT_THAT(writer.TakeFailure(first), testing::Optional(testing::HasSubstr("cannot write " + first.string())));
    EXPECT_THAT(writer.TakeFailure(second), testing::Optional(testing::HasSubstr("bad_alloc")));

    writer.Replace(first, "written");
    writer.Wait(first);
    EXPECT_EQ(writer.TakeFailure(first), std::nullopt);
    EXPECT_EQ(Files::Read(first), "written");
}

// A reader in the middle of play gets what it gave last, however busy the disk is.
TEST_F(FileWriterTest, AReadGivesTheNewestContentWithoutWaitingForTheDisk) {
    // With no permits, each write blocks before it touches the disk. The semaphore is declared
    // before the writer, so it outlives the writes that the writer's destructor may still finish.
    std::counting_semaphore disk(0);
    FileWriter writer([&](const std::filesystem::path& file, std::string_view content) {
        disk.acquire();
        Files::Replace(file, content);
    });
    Files::Replace(second, "on the disk");
    writer.Replace(first, "being written");
    EXPECT_EQ(writer.Read(first).content, "being written");
    writer.Replace(first, "queued");
    EXPECT_EQ(writer.Read(first).content, "queued");
    EXPECT_EQ(writer.Read(second).content, "on the disk");
    EXPECT_TRUE(writer.Read(folder.Path() / "missing.bin").IsMissing());

    // At most two writes are pending, "being written" and "queued", and each takes one permit.
    // With too few permits the Wait below would never return.
    disk.release(2);
    writer.Wait(first);
    EXPECT_EQ(Files::Read(first), "queued");
}
