/*
 * Checks that reports are appended as one JSON object per line, that the log stays within a size
 * limit by moving older lines to a second file, and that a log that cannot be written does not
 * disturb its caller.
 */
#include "platform/desktop/report_file.h"

#include <gmock/gmock.h>

#include "platform/files.h"
#include "platform/scripted/scripted_devices.h"
#include "platform/scripted/temporary_folder.h"

using testing::AllOf;
using testing::HasSubstr;
using testing::Le;
using testing::Optional;
using testing::SizeIs;

TEST(ReportFile, WritesALineForEachReportAndKeepsToItsSize) {
    const TemporaryFolder folder;
    const ScriptedClock clock;
    const auto file = folder.Path() / "reports.jsonl";
    ReportFile log(file, clock, 300);

    // The lone byte \xff is not valid UTF-8 and comes out as U+FFFD, the newline is escaped so
    // that the record stays on one line, and an empty value becomes null.
    log.Add({"event", "Won\xff", {{"World", 2}, {"Note", "a\nb"}, {"Gone", {}}}});
    EXPECT_EQ(Files::Read(file), R"({"time":1741003200,"kind":"event","name":"Won)"
                                 "\uFFFD"
                                 R"(","values":{"World":2,"Note":"a\nb","Gone":null}})"
                                 "\n");

    for (int number = 0; number < 50; ++number) log.Add({"event", std::to_string(number)});
    EXPECT_THAT(Files::Read(file), Optional(AllOf(SizeIs(Le(300u)), HasSubstr(R"("49")"))));
    EXPECT_THAT(Files::Read(folder.Path() / "reports.jsonl.1"), Optional(SizeIs(Le(300u))));

    EXPECT_NO_THROW(ReportFile(folder.Path() / "missing" / "reports.jsonl", clock).Add({"event", "Lost"}));
}
