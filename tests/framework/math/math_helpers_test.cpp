/*
 * Pins the arithmetic of the small math helpers with values that can be worked out by hand. The
 * cases are independent of each other; the one for mutations also needs a frame to have run,
 * because it measures change over time.
 */
#include "framework/math/compound_interest.h"
#include "framework/math/math_u.h"
#include "framework/math/mutating.h"
#include "framework/math/points.h"
#include "framework/math/running_stat.h"
#include "support/engine_test.h"

namespace {

using MathHelpersTest = EngineTest;

TEST_F(MathHelpersTest, WideIntegersTruncateWhenInterpolatedAndRoundToEven) {
    constexpr std::uint64_t largest = std::numeric_limits<std::uint64_t>::max();
    // -10 * 0.55 is -5.5, which is cut towards zero to -5.
    EXPECT_EQ(MathU::Lerp(std::int64_t{0}, std::int64_t{-10}, 0.55), -5);
    EXPECT_EQ(MathU::Lerp(largest - 1, largest, 0.5), largest);
    EXPECT_EQ(MathU::InverseLerp(10, 10, 11), 1);
    // Halves go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4; -0.5 becomes 0 and
    // therefore still fits an unsigned result.
    EXPECT_EQ(MathU::RoundToInt(2.5), 2u);
    EXPECT_EQ(MathU::RoundToInt(3.5), 4u);
    EXPECT_EQ(MathU::RoundToInt(-0.5), 0u);
    EXPECT_THROW(MathU::ToULong(-0.6), std::out_of_range);
    EXPECT_THROW(MathU::RoundToInt(0x1p64), std::out_of_range);
    // 2^64 is one more than the largest value: ToULong clamps it, while RoundToInt above throws.
    EXPECT_EQ(MathU::ToULong(0x1p64), largest);
}

TEST_F(MathHelpersTest, InterestCompoundsWithinALevel) {
    AdvCompoundInterestData data;
    data.base = 100;
    data.interestRate = 0.1;
    data.timesPerThing = 2;
    data.interestFloor = 1.95;
    EXPECT_NEAR(BasicCompoundInterestData(data).Calculate(2), 121, 1e-9);
    // Two periods per unit give 100 * 1.05^4. With the floor of 1.95 below, the factor becomes
    // 1.95 + 0.05 = 2, hence 100 * 2^4 = 1600.
    EXPECT_NEAR(CompoundInterestData(data).Calculate(2), 121.550625, 1e-9);
    EXPECT_NEAR(data.Calculate(2), 1600, 1e-9);
    EXPECT_EQ(CompoundInterest::Calculate(std::uint64_t{100}, 0.1, 2, 2), 122u);
}

TEST_F(MathHelpersTest, RunningStatisticsStartAfreshWhenCleared) {
    RunningStat stat;
    stat.Push(1000);
    stat.Clear();
    for (double value : {2, 4, 4, 4, 5, 5, 7, 9}) stat.Push(value);
    EXPECT_DOUBLE_EQ(stat.Mean(), 5);
    // The squared distances from the mean 5 add up to 32, divided by n - 1 = 7. A trace of the
    // cleared 1000 would spoil both results.
    EXPECT_DOUBLE_EQ(stat.Variance(), 32.0 / 7);
}

TEST_F(MathHelpersTest, MutationsKeepToTheirPaceAndFindTheirOwnFirstGoal) {
    Step();
    MutatingFloat wobble(5, 6);
    EXPECT_FLOAT_EQ(wobble.MutateOverTime(), frameLength);

    MutatingInt count(50, 100, 2);
    count.value = 10;
    EXPECT_EQ(count.Mutate(), 12);
}

TEST_F(MathHelpersTest, PointsAndDirections) {
    using enum Direction;
    // Distance counts steps along the axes, 3 + 4, and not the straight line of 5.
    EXPECT_EQ(Point2D::Distance({0, 0}, {3, -4}), 7);
    EXPECT_EQ(Point2DDirection::ShiftPoint({1, 1}, Directional::ClockWise(Left)).ToString(), "1 2");
    EXPECT_EQ(Directional::ClockWise(Left, true), Down);
    EXPECT_EQ(Directional::ClockWise(Invalid), Invalid);
    EXPECT_EQ(Directional::GetOpposite(Invalid), Down);
    EXPECT_TRUE((Point3D{1, 2, 3}.NotEquals({1, 2, 4})));
}

} // namespace
