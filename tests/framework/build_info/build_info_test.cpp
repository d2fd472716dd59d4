/*
 * Checks how version numbers are read and compared, and how the build record becomes a line of
 * text that a label shows. The record gives a fixed notice until its data is marked as set. The
 * label passes that text on through its outlet, where a format may combine it with the version.
 */
#include "framework/build_info/app_version.h"
#include "framework/build_info/build_info_runtime.h"
#include "framework/build_info/ui_build_info.h"
#include "framework/text/set_text_core.h"
#include "platform/app_identity.h"
#include "support/engine_test.h"

namespace {

using BuildInfoTest = EngineTest;
using Tallowmere::AppVersion;

TEST_F(BuildInfoTest, VersionsParseLenientlyAndCompareByPart) {
    const AppVersion version = AppVersion::FromVersionString("1.4.2.9");
    // The fourth part leaves no trace in the code, and a part that is no number reads as 0.
    EXPECT_EQ(version.BundleCode(), 10420);
    EXPECT_EQ(AppVersion::FromVersionString("1.x.3").VersionString(), "1.0.3");
    EXPECT_EQ(AppVersion::FromVersionString("").VersionString(), "0.0.0");
    // Parts compare as numbers from the left: 10 beats 4, although "10" sorts before "4" as text,
    // and 0.9.9 loses on its first part.
    EXPECT_TRUE(version.CanUpgradeTo(1, 10, 0));
    EXPECT_FALSE(version.CanUpgradeTo(1, 4, 2));
    EXPECT_FALSE(version.CanUpgradeTo(0, 9, 9));
}

TEST_F(BuildInfoTest, TheBuildLeavesItsRecordAndTheTextShortensTheCommit) {
    ASSERT_NE(BuildInfoRuntime::Instance(), nullptr);
    EXPECT_THAT(BuildInfoRuntime::Instance()->buildDate, testing::MatchesRegex("[0-9]{4}-[0-9]{2}-[0-9]{2}"));

    BuildInfoRuntime info{.gitCommitHash = "0123456789abcdef"};
    EXPECT_EQ(info.GetBuildInfoString(), "Build info not set.");
    info.isDataSet = true;
    const AppIdentity& identity = platform.Identity();
    // The commit is cut to its first eight characters.
    EXPECT_EQ(info.GetBuildInfoString(), "L" + identity.systemRelease + "-" + identity.deviceModel + "-01234567");
}

TEST_F(BuildInfoTest, TheLabelUsesItsFormatOnlyWithTheVersion) {
    const BuildInfoRuntime unset;
    std::vector<std::string> texts;
    for (bool includeVersion : {false, true}) {
        Node& node = Node::Create("Label");
        auto& outlet = node.Add<SetTextEvent>();
        outlet.stringFormat = "v{0} ({1})";
        outlet.onTextChange.AddListener([&](const std::string& text) { texts.push_back(text); });
        auto& label = node.Add<UI_BuildInfo>();
        // A record of its own keeps the expected text independent of the build that runs the test.
        label.buildInfo = &unset;
        label.setText = outlet;
        label.includeVersion = includeVersion;
        // The label writes its text during this frame, so its fields and the listener must be in
        // place before.
        Step();
    }
    EXPECT_THAT(texts, testing::ElementsAre("Build info not set.",
                                            "v" + platform.Identity().version + " (Build info not set.)"));
}

} // namespace
