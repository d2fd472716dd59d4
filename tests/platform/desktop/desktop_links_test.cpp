/*
 * Replaces the system's opener with small shell scripts, to see what DesktopLinks hands over and
 * how it reports an opener that fails.
 */
#include "platform/desktop/desktop_links.h"

#include <gmock/gmock.h>
#include <sys/wait.h>

#include "platform/answer_queue.h"
#include "platform/files.h"
#include "platform/scripted/temporary_folder.h"

namespace fs = std::filesystem;

TEST(DesktopLinks, OnlyWebLinksAndFoldersReachTheOpenerAndEachIsOneArgument) {
    const TemporaryFolder folder;
    const fs::path opener = folder.Path() / "opener";
    // The script logs how many arguments it got and the first of them, so a link split in two
    // would show as a count other than 1.
    Files::Replace(opener, "#!/bin/sh\necho \"$#:$1\" >> \"$0.log\"\n");
    fs::permissions(opener, fs::perms::owner_all);
    // A shell would split this name at the space and the semicolon and run the part in brackets.
    // It must arrive unchanged.
    const fs::path slots = folder.Path() / "save slots; $(id)";
    fs::create_directory(slots);
    AnswerQueue answers;
    DesktopLinks links(answers, opener);

    for (const char* refused :
         {"", "https://", "file:///etc/passwd", "--help", " http://a", "http://a b", "http://a\n"}) {
        EXPECT_FALSE(links.OpenLink(refused)) << refused;
    }
    EXPECT_FALSE(links.OpenFolder(opener));

    ASSERT_TRUE(links.OpenLink("HTTPS://example.org/?a=$(id)&b=;"));
    // Waits for the opener to end, so that its line is in the log before the next one starts.
    wait(nullptr);
    ASSERT_TRUE(links.OpenFolder(slots));
    wait(nullptr);
    EXPECT_EQ(Files::Read(folder.Path() / "opener.log"),
              "1:HTTPS://example.org/?a=$(id)&b=;\n1:" + slots.string() + "\n");

    // An opener that cannot be started is reported by the return value alone; the callback stays
    // silent even after a delivery.
    bool failed = false;
    EXPECT_FALSE(
        DesktopLinks(answers, folder.Path() / "missing").OpenLink("https://example.org", [&] { failed = true; }));
    answers.Deliver();
    EXPECT_FALSE(failed);
}

TEST(DesktopLinks, AnOpenerThatFindsNoBrowserIsReportedOnALaterFrame) {
    const TemporaryFolder folder;
    AnswerQueue answers;
    for (const auto& [status, fails] : {std::pair{0, false}, {3, true}, {4, true}}) {
        const fs::path opener = folder.Path() / ("opener" + std::to_string(status));
        Files::Replace(opener, "#!/bin/sh\nexit " + std::to_string(status) + "\n");
        fs::permissions(opener, fs::perms::owner_all);
        DesktopLinks links(answers, opener);

        bool failed = false;
        ASSERT_TRUE(links.OpenLink("https://example.org", [&] { failed = true; }));
        // Once the child has ended, a single poll is enough to see its exit status.
        siginfo_t ended{};
        ASSERT_EQ(waitid(P_ALL, 0, &ended, WEXITED | WNOWAIT), 0); // leaves it for the poll to collect
        links.Poll();
        EXPECT_FALSE(failed) << "answered inside the poll";
        answers.Deliver();
        EXPECT_EQ(failed, fails) << status;
    }
}
