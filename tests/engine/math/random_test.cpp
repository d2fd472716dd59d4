/*
 * Checks that a seed fixes the numbers drawn and that integer ranges are even and half-open.
 */
#include <map>

#include <gtest/gtest.h>

#include "engine/math/random_source.h"

TEST(RandomSource, GivesTheSameNumbersEverywhere) {
    // The first outputs of SplitMix64 for seed 0, by their upper halves.
    RandomSource random(0);
    for (const std::int64_t bits : {0xe220a839, 0x6e789e6au, 0x06c45d18u}) {
        EXPECT_EQ(random.Range(INT_MIN, INT_MAX), INT_MIN + bits);
    }
}

TEST(RandomSource, IntegersAreEvenAndExcludeTheUpperEnd) {
    RandomSource random(7);
    std::map<int, int> counts;
    for (int i = 0; i < 9000; ++i) ++counts[random.Range(-1, 2)];
    // Each value expects 9000 / 3 draws; 150 is over three standard deviations of about 45.
    for (const int value : {-1, 0, 1}) EXPECT_NEAR(counts[value], 3000, 150);
    EXPECT_EQ(counts.size(), 3u);
    // An empty or reversed range gives its first argument.
    EXPECT_EQ(random.Range(5, 5), 5);
    EXPECT_EQ(random.Range(5, 2), 5);
}
