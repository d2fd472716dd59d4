/*
 * Checks curves, easings and gradients at chosen points, including before the first key, after the
 * last and with no keys at all, and reads curves from JSON.
 */
#include <gtest/gtest.h>

#include "engine/math/animation_curve.h"
#include "engine/math/easing.h"
#include "engine/math/gradient.h"
#include "engine/records/json.h"

TEST(AnimationCurve, FollowsItsTangentsAndHoldsItsEnds) {
    // With flat ends the value at 0.25 is 3 * 0.0625 - 2 * 0.015625 = 0.15625.
    const auto eased = AnimationCurve::EaseInOut(0, 0, 1, 1);
    const auto peak = AnimationCurve::Polyline({{1, 2}, {3, 10}, {7, 0}});
    // The infinite outgoing tangent holds 4 right up to the key at 1.
    const AnimationCurve step{{{0, 4, 0, INFINITY}, {1, 8}}};
    const std::tuple<AnimationCurve, float, float> cases[] = {
        {eased, 0.25f, 0.15625f}, {peak, -5, 2}, {peak, 1.5f, 4}, {peak, 3, 10}, {peak, 6, 2.5f}, {peak, 99, 0},
        {step, 0.99f, 4},         {step, 1, 8},  {{}, 0.5f, 0}};
    for (const auto& [curve, time, value] : cases) EXPECT_FLOAT_EQ(curve.Evaluate(time), value) << time;
}

TEST(Easing, RunsFromZeroToOneWithoutAJump) {
    // Stops before Ease::Step, since a step has to jump.
    for (int ease = 0; ease < static_cast<int>(Ease::Step); ++ease) {
        float previous = 0;
        for (int step = 0; step <= 1000; ++step) {
            const float value = Math::Eased(static_cast<Ease>(ease), static_cast<float>(step) / 1000);
            ASSERT_NEAR(value, previous, 0.02f) << "ease " << ease << ", step " << step;
            previous = value;
        }
        EXPECT_EQ(previous, 1);
    }
}

TEST(Gradient, BlendsColourAndOpacityApart) {
    const Gradient gradient{{{0.5f, {1, 0, 0, 0}}, {1, {0, 0, 1, 0}}}, {{0, 1}, {1, 0}}};
    // Red is held before the first colour key while opacity has already fallen to 0.75; the alpha
    // inside the colour keys is not used.
    EXPECT_EQ(gradient.Evaluate(0.25f), (Color{1, 0, 0, 0.75f}));
    EXPECT_EQ(gradient.Evaluate(0.75f), (Color{0.5f, 0, 0.5f, 0.25f}));
    EXPECT_EQ(gradient.Evaluate(2), (Color{0, 0, 1, 0}));
    EXPECT_EQ(Gradient{}.Evaluate(0.5f), Color::White());
}

TEST(AnimationCurve, IsReadFromShortKeysAndRefusesMisorderedOnes) {
    // Two numbers give flat tangents, three use one slope on both sides, four set each side.
    EXPECT_EQ(FromJson<AnimationCurve>("[[0, 1], [1, 2, 3], [2, 4, 5, 6]]"),
              (AnimationCurve{{{0, 1}, {1, 2, 3, 3}, {2, 4, 5, 6}}}));
    EXPECT_ANY_THROW(FromJson<AnimationCurve>("[[1, 0], [0, 1]]"));
    EXPECT_ANY_THROW(FromJson<AnimationCurve>("[[1]]"));
}
