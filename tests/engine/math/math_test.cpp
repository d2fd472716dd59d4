/*
 * Checks rounding, saturating sums and Euler angles at their limits and special values.
 */
#include <gtest/gtest.h>

#include "engine/math/vector.h"

TEST(Math, RoundsHalvesToEvenAndSaturates) {
    // Ties go to the even neighbour, so 1.5 and 2.5 both give 2; values out of range clamp and NaN
    // becomes 0.
    const std::pair<double, int> cases[] = {
        {0.5, 0}, {1.5, 2}, {2.5, 2}, {-2.5, -2}, {2.51, 3}, {1e30, INT_MAX}, {-INFINITY, INT_MIN}, {NAN, 0}};
    for (const auto& [value, rounded] : cases) EXPECT_EQ(Math::RoundToInt(value), rounded) << value;
}

TEST(Math, ASaturatingSumStopsAtTheLimitsOfItsType) {
    const struct {
        int value, amount, sum;
    } cases[] = {{1, 1, 2},
                 {INT_MAX - 1, 1, INT_MAX},
                 {INT_MAX, 1, INT_MAX},
                 {INT_MAX, INT_MAX, INT_MAX},
                 {INT_MIN, -1, INT_MIN},
                 {INT_MIN, 1, INT_MIN + 1},
                 {INT_MAX, INT_MIN, -1}};
    for (const auto& [value, amount, sum] : cases) EXPECT_EQ(Math::SaturatingAdd(value, amount), sum) << value;
    EXPECT_EQ(Math::SaturatingAdd(UINT_MAX - 1, 1), UINT_MAX);
    EXPECT_EQ(Math::SaturatingAdd(UINT_MAX, 1), UINT_MAX);
    EXPECT_EQ(Math::SaturatingAdd(0u, 0), 0u);
}

TEST(Math, EulerAnglesSurviveTheRoundTrip) {
    // Angles must come back as given, 340 and not -20. At 90 about x the other two turns share one
    // axis, so many triples fit and the one with z at 0 is expected.
    for (const Vector3 angles : {Vector3(0, 0, 270), Vector3(20, 130, 45), Vector3(340, 200, 10), Vector3(90, 30, 0)}) {
        EXPECT_LT(glm::distance(Math::ToEuler(Math::FromEuler(angles)), angles), 0.05f);
    }
    EXPECT_LT(glm::distance(Math::FromEuler({0, 0, 90}) * Vector3(1, 0, 0), Vector3(0, 1, 0)), 1e-6f);
}
