/*
 * Checks small value types without any scene: random draws from a range, rounding, the conversion
 * of settings and the rebuilding of an enumeration.
 */
#include "framework/values/auto_enum.h"
#include "framework/values/min_max.h"
#include "framework/values/percentage.h"
#include "support/engine_test.h"

namespace {

using ValuesTest = EngineTest;
using testing::ElementsAre;
using testing::FieldsAre;

TEST_F(ValuesTest, AnIntegerRangeExcludesItsEndUnlessAsked) {
    const MinMaxInt range{2, 4};
    std::set<int> exclusive;
    std::set<int> inclusive;
    // A hundred draws from two or three values make a missing one practically impossible.
    for (int i = 0; i < 100; ++i) {
        exclusive.insert(static_cast<int>(range));
        inclusive.insert(range.GetRandomInclusive());
    }
    EXPECT_THAT(exclusive, ElementsAre(2, 3));
    EXPECT_THAT(inclusive, ElementsAre(2, 3, 4));
}

TEST_F(ValuesTest, HalvesRoundToEven) {
    const MinMaxInt range{0, 10};
    // 2.5 goes down to 2 and 7.5 up to 8, both even; a factor of 2 is held at the range's end.
    EXPECT_EQ(range.Lerp(0.25f), 2);
    EXPECT_EQ(range.Lerp(0.75f), 8);
    EXPECT_EQ(range.Lerp(2), 10);

    Percentage percentage(37);
    EXPECT_EQ(percentage.Percent(), 37);
    percentage.chance = 0.125f;
    EXPECT_EQ(percentage.Percent(), 12);
}

TEST_F(ValuesTest, ASettingConvertsToItsStartAndNotToADraw) {
    const FloatSetting setting(5, 0, 3);
    EXPECT_EQ(setting.Start(), 3);
    EXPECT_EQ(static_cast<float>(setting), 5);
    EXPECT_EQ(static_cast<int>(IntSetting(7, 0, 3)), 7);
}

TEST_F(ValuesTest, RebuildingAnEnumerationKeepsThePlacesOfSurvivors) {
    AutoEnum names;
    names.RebuildFrom({"A", "X", "C"});
    names.RebuildFrom({"C", "B", "A"});
    // X goes, A and C keep their order and B joins at the end. The last field is the index in the
    // new list.
    EXPECT_THAT(names.entries, ElementsAre(FieldsAre(true, "A", 2), FieldsAre(true, "C", 0), FieldsAre(true, "B", 1)));
}

} // namespace
