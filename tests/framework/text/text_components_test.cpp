#include "engine/text/text.h"
#include "framework/text/counter.h"
#include "framework/text/name_as_label.h"
#include "framework/text/pick_a_text.h"
#include "framework/text/set_text.h"
#include "support/engine_test.h"

namespace {

using TextComponentsTest = EngineTest;
using testing::ElementsAre;

TEST_F(TextComponentsTest, AnOutletFormatsValuesAndTextsAndMayShowItself) {
    Node& node = Node::Create("Label");
    Text& text = node.Add<Text>();
    SetTextRich& outlet = node.Add<SetTextRich>();
    node.SetActive(false);
    outlet.stringFormat = "{0:0.0} s";
    outlet.SetText(1.25f);
    EXPECT_EQ(text.GetText(), "1.3 s");
    EXPECT_FALSE(node.IsActiveSelf());

    outlet.showOnSet = true;
    outlet.SetText("{many}");
    EXPECT_EQ(text.GetText(), "{many} s");
    EXPECT_TRUE(node.IsActiveSelf());
    outlet.SetTextNoFormat("Ready");
    EXPECT_EQ(text.GetText(), "Ready");
    EXPECT_THROW(node.Add<SetTextLocalized>().SetText(1), std::logic_error);
}

TEST_F(TextComponentsTest, ACounterAnnouncesChangesAndTheirDirection) {
    Counter& counter = Node::Create("Counter").Add<Counter>();
    counter.SetValue(10);
    std::string heard;
    counter.onValueChanged.AddListener([&](int value) { heard += std::to_string(value); });
    counter.onValueUp.AddListener([&] { heard += "+"; });
    counter.onValueDown.AddListener([&] { heard += "-"; });
    counter.SetValue(10);
    counter.Add(0);
    counter.Add(-3);
    counter.Subtract(-6);
    counter.SetValue(2);
    EXPECT_EQ(heard, "7-13+2-");
}

TEST_F(TextComponentsTest, ATextIsPickedEachTimeItsNodeIsShown) {
    Node& node = Node::Create("Tip");
    node.SetActive(false);
    PickAText& picker = node.Add<PickAText>();
    picker.texts = {"Merge!"};
    std::vector<std::string> picked;
    picker.onText.AddListener([&](const std::string& text) { picked.push_back(text); });
    picker.ForcedPick();
    picker.ForcedPick();
    EXPECT_THAT(picked, ElementsAre("Merge!", "Merge!"));
}

TEST_F(TextComponentsTest, ANameReachesItsLabelOnceOrAlways) {
    for (const auto& [update, expected] : {std::pair(NameAsLabel::UpdateType::Once, "Daily Deals"),
                                           std::pair(NameAsLabel::UpdateType::Always, "renamed")}) {
        Node& node = Node::Create("daily DEALS");
        node.Add<NameAsLabel>().update = update;
        const Text& label = node.AddChild("Label").Add<Text>();
        Step();
        node.SetName("renamed");
        Step();
        EXPECT_EQ(label.GetText(), expected);
    }
}

} // namespace
