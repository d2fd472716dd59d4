/*
 * Follows logged errors and exceptions into the crash log. Once collection is set up, each logged
 * error becomes one report carrying a stack trace, the log lines gathered so far and the custom
 * keys. Warnings, and errors logged before set-up or after disabling, make no report.
 */
#include "services/crash/tm_crashlytics.h"

#include "framework/logging/dev_log.h"
#include "services/crash/analytics_crashlytics.h"
#include "support/engine_test.h"

using testing::AllOf;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::SizeIs;
using testing::StartsWith;

namespace {

using CrashReports = EngineTest;

TEST_F(CrashReports, EachSevereEntryAfterTheSetUpMakesOneReport) {
    TMCrashlytics::SetUpCrashlytics(false);
    DevLog::LogError("Shop", "too early");
    TMCrashlytics::SetUpCrashlytics(true);
    // Setting up twice must not report each error twice.
    TMCrashlytics::SetUpCrashlytics(true);
    TMCrashlytics::SetCustomKey("UIPage", "Shop");
    TMCrashlytics::Log("opened the shop");
    DevLog::LogWarning("Shop", "only a warning");
    // The argument looks like a placeholder itself and must come through unchanged.
    DevLog::LogError("Shop", "no product {0}", "{7}");
    DevLog::LogError("Shop", "again");
    TMCrashlytics::SetEnabled(false);
    DevLog::LogError("Shop", "not collected");

    // The first report uses up the gathered log line, while the key stays for the second.
    EXPECT_THAT(platform.crashLog.TakeLines(),
                ElementsAre(AllOf(StartsWith("exception no product {7} stackTrace="), HasSubstr("0x"),
                                  EndsWith("log=opened the shop key.UIPage=Shop")),
                            AllOf(StartsWith("exception again"), EndsWith("log= key.UIPage=Shop"))));
    EXPECT_THAT(TakeLoggedErrors(), SizeIs(4));
}

TEST_F(CrashReports, AnErrorWithoutATraceIsGivenOne) {
    AnalyticsCrashlytics::LogException(std::make_exception_ptr(std::runtime_error("bare")));
    // This exception brings its own trace, which is kept.
    AnalyticsCrashlytics::LogException(std::make_exception_ptr(TMLogException("traced", "here")));
    EXPECT_THAT(platform.crashLog.TakeLines(), ElementsAre(AllOf(StartsWith("exception bare"), HasSubstr("0x")),
                                                           StartsWith("exception traced stackTrace=here ")));
}

} // namespace
