/*
 * Checks which entries DevLog passes on and what text they carry. An entry is observed in three
 * places: a LogListener that counts it, the list filled by the fixture's OnSevereLog listener, and
 * the errors read through TakeLoggedErrors.
 */
#include "framework/logging/dev_log.h"

#include "support/engine_test.h"

using namespace testing;

namespace {

class DevLogTest : public EngineTest {
protected:
    DevLogTest() {
        DevLog::OnSevereLog().AddListener([this](LogType type, const std::string& tag, const std::string& message) {
            raised.emplace_back(type, tag, message);
        });
    }

    std::vector<std::tuple<LogType, std::string, std::string>> raised;
};

TEST_F(DevLogTest, OnlySevereEntriesAreWrittenAndRaised) {
    int written = 0;
    const LogListener counter([&](const LogEntry&) { ++written; });
    platform.identity.identifier = "com.example.ab";

    DevLog::Log("Core", "dropped");
    DevLog::LogWarning("Core", "dropped {0}", 1);
    DevLog::Log(LogType(7), "Core", "dropped");
    DevLog::LogError("Core", "{0} left", 3);
    DevLog::Log(&Node::Create("Shop"), LogType::Assert, "", "{kept}");
    DevLog::LogException("Save", std::make_exception_ptr(std::out_of_range("full")));

    EXPECT_EQ(written, 3);
    EXPECT_THAT(TakeLoggedErrors(), ElementsAre("[AB][Core] 3 left", "[AB][] {kept} (in Shop)", "full"));
    // The text differs by destination: the node's name, Shop, is only in the logged line, and the
    // exception is logged as "full" but raised with its type and a location.
    EXPECT_THAT(
        raised,
        ElementsAre(FieldsAre(LogType::Error, "[AB][Core]", "3 left"), FieldsAre(LogType::Assert, "[AB][]", "{kept}"),
                    FieldsAre(LogType::Exception, "[AB][Save]", StartsWith("std::out_of_range: full\n  at "))));
}

TEST_F(DevLogTest, ABadFormatNeverThrows) {
    // One argument for two placeholders makes formatting fail; the raw text must still be logged,
    // with the reason after it.
    DevLog::LogError("Core", "{0} of {1}", 1);
    EXPECT_THAT(TakeLoggedErrors(), ElementsAre(HasSubstr("{0} of {1} (FORMAT EXCEPTION: ")));
    EXPECT_THAT(DevLog::FormatSafely(std::nullopt, 1), StartsWith("(ARGUMENT NULL EXCEPTION: "));
}

} // namespace
