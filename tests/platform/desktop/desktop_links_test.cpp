#include "platform/desktop/desktop_links.h"

#include <gmock/gmock.h>
#include <sys/wait.h>

#include "platform/files.h"
#include "platform/scripted/temporary_folder.h"

namespace fs = std::filesystem;

TEST(DesktopLinks, OnlyWebLinksAndFoldersReachTheOpenerAndEachIsOneArgument) {
    const TemporaryFolder folder;
    const fs::path opener = folder.Path() / "opener";
    Files::Replace(opener, "#!/bin/sh\necho \"$#:$1\" >> \"$0.log\"\n");
    fs::permissions(opener, fs::perms::owner_all);
    const fs::path slots = folder.Path() / "save slots; $(id)";
    fs::create_directory(slots);
    DesktopLinks links(opener);

    for (const char* refused :
         {"", "https://", "file:///etc/passwd", "--help", " http://a", "http://a b", "http://a\n"}) {
        EXPECT_FALSE(links.OpenLink(refused)) << refused;
    }
    EXPECT_FALSE(links.OpenFolder(opener));

    ASSERT_TRUE(links.OpenLink("HTTPS://example.org/?a=$(id)&b=;"));
    wait(nullptr);
    ASSERT_TRUE(links.OpenFolder(slots));
    wait(nullptr);
    EXPECT_EQ(Files::Read(folder.Path() / "opener.log"),
              "1:HTTPS://example.org/?a=$(id)&b=;\n1:" + slots.string() + "\n");

    EXPECT_FALSE(DesktopLinks(folder.Path() / "missing").OpenLink("https://example.org"));
}
