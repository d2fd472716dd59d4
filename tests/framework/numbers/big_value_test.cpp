/*
 * Checks a number kept as a mantissa and a power of ten: its arithmetic, ordering, limits,
 * conversions to whole numbers and texts. Raw builds values field by field and Is compares them
 * field by field, so the stored form can be checked apart from the amount it stands for. The
 * conversion cases guard against losing a unit when a mantissa is scaled back.
 */
#include "framework/numbers/big_value.h"

#include <limits>

#include "engine/records/xml.h"
#include "support/engine_test.h"

namespace {

using BigValueTest = EngineTest;
using testing::DoubleEq;
using testing::FieldsAre;

// Sets the fields directly, so it can build forms the arithmetic does not produce, such as 5000
// with exponent 0.
BigValue Raw(double mantissa, std::int64_t exponent) {
    BigValue value;
    value.coreValue = mantissa;
    value.coreExponent = exponent;
    return value;
}

auto Is(double mantissa, std::int64_t exponent) {
    // FieldsAre needs BigValue to unpack into exactly these two parts, in this order. The mantissa
    // may differ by a few rounding steps, the exponent not at all.
    return FieldsAre(DoubleEq(mantissa), exponent);
}

TEST_F(BigValueTest, EveryOperationLeavesTheNormalForm) {
    EXPECT_THAT(BigValue(1500), Is(1.5, 3));
    // Negative amounts stay unscaled with exponent 0, as do amounts below 1000.
    EXPECT_THAT(BigValue(-2'500'000), Is(-2'500'000, 0));
    EXPECT_THAT(BigValue(999) + 1, Is(1, 3));
    EXPECT_THAT(BigValue(1) + 1e6, Is(1.000001, 6));
    EXPECT_THAT(BigValue(1000) - 1, Is(999, 0));
    EXPECT_THAT(BigValue(5000) - 7000, Is(-2000, 0));
    EXPECT_THAT(BigValue(50'000) * 40'000, Is(2, 9));
    EXPECT_THAT(BigValue(1) / 2000, Is(0.0005, 0));
    // Dividing by zero returns the dividend unchanged.
    EXPECT_THAT(BigValue(2500) / 0, Is(2.5, 3));
    EXPECT_THAT(BigValue::Pow(10, -2), Is(0.01, 0));
    // 8e600 is far beyond a double and can be held only because the exponent is kept apart.
    EXPECT_EQ(BigValue::Pow(2e200, 3).coreExponent, 600);
    EXPECT_THAT(BigValue::Lerp(1000, 3000, 0.25f), Is(1.5, 3));
    EXPECT_THAT(BigValue(999.5).Ceiled(), Is(1, 3));
    EXPECT_THAT(BigValue(1500.5).Floored(), Is(1.5005, 3));
    // Value is the number in front of the suffix: 2 * 10^4 is 20 thousands.
    EXPECT_EQ(Raw(2, 4).Value(), 20);
}

TEST_F(BigValueTest, OrdersByAmountButEqualsByField) {
    EXPECT_TRUE(BigValue(2000) > 999);
    EXPECT_TRUE(BigValue(-5000) < 1000);
    EXPECT_TRUE(Raw(5000, 0) > Raw(2, 3));
    // Both are one thousand, but 1000 with exponent 0 and 1 with exponent 3 have different fields.
    EXPECT_FALSE(Raw(1000, 0) == BigValue(1000));
    EXPECT_EQ(BigValue(7).CompareTo(7), 0);
    EXPECT_TRUE(BigValue::Min(BigValue::MaxValue(), 1e300) == BigValue(1e300));
}

TEST_F(BigValueTest, ExtremesSaturateAndNeverHang) {
    const BigValue largest = BigValue::MaxValue();
    EXPECT_TRUE(largest * largest > 1e300);
    EXPECT_EQ(largest.ToLong(), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(BigValue(1e10).ToInt(), std::numeric_limits<int>::max());
    EXPECT_EQ(BigValue(std::numeric_limits<double>::infinity()).coreExponent, 300);
}

TEST_F(BigValueTest, WholeAmountsComeBackUnchanged) {
    for (std::int64_t amount = 0; amount <= 10'000'000; ++amount) {
        // A mantissa such as 1.001 has no exact binary form, so scaling it back may land just
        // below 1001, and plain truncation would then lose a unit.
        if (BigValue(static_cast<double>(amount)).ToLong() != amount) FAIL() << amount;
    }
    for (int amount = 1001; amount <= 10'000'000; amount += 15'149) {
        BigValue read;
        ReadXml(ToXml(BigValue(amount)), read);
        ASSERT_TRUE(read == BigValue(amount)) << amount;
        ASSERT_EQ(read.ToInt(), amount);
    }
    EXPECT_EQ((BigValue(1'001'000) - 1'000'000).ToInt(), 1000);
    // The tolerance for such errors must not round a real fraction up.
    EXPECT_EQ(BigValue(1000.999).ToInt(), 1000);
    EXPECT_EQ(BigValue(-2.9).ToInt(), -2);
}

TEST_F(BigValueTest, TextsTruncateWithoutLosingAUnit) {
    const std::pair<double, const char*> cases[] = {
        {0, "0"},        {999, "999"},       {-2000, "-2,000"}, {1150, "1.15K"},
        {2300, "2.30K"}, {12'345, "12.34K"}, {1e15, "1.00Qn"},  {1'999'999'999, "1.99B"}};
    for (const auto& [amount, text] : cases) EXPECT_EQ(BigValue(amount).ValueString(), text);
    EXPECT_EQ(BigValue(99.5).ValueStringDecimal(), "99.50");
    EXPECT_EQ(BigValue(123'456).ValueStringNonTruncated(6), "123,456");
    // Seven digits exceed the limit of 6, so the suffix form takes over.
    EXPECT_EQ(BigValue(1'234'567).ValueStringNonTruncated(6), "1.23M");
    EXPECT_EQ(BigValue(123'456).GetSimpleExponent(), "123456");
    EXPECT_EQ(BigValue(12'345'678).GetSimpleExponent(), "12.34 M");
}

} // namespace
