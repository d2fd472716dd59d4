/*
 * Does arithmetic, comparison and conversion on amounts held as a mantissa times a power of ten.
 * The operators work on a copy of their left operand and hand it to the member methods, which
 * bring the exponents together or combine them, and then restore the normal form through
 * SetMantissa and Regenerate. Loops that could run long draw their steps from a Safety, while
 * exponents saturate at both ends instead of overflowing.
 */
#include "framework/numbers/big_value.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

#include "engine/format/format.h"
#include "engine/math/scalar.h"
#include "framework/logging/dev_log.h"
#include "framework/numbers/exponent.h"

namespace {

using Limits = std::numeric_limits<std::int64_t>;

// Bounds the loops that shift a mantissa, which an infinity would never leave.
class Safety {
public:
    bool TakeStep() {
        if (steps == maxSteps) return false;
        // The hundredth step is still granted and logs the warning; later calls refuse silently,
        // so one Safety warns at most once.
        if (++steps == maxSteps) DevLog::LogWarning("BigValue", "BigValue Safety triggered!");
        return true;
    }

private:
    static constexpr int maxSteps = 100;
    int steps = 0;
};

// Saturates. The lowest result is a multiple of three, so that Regenerate ends there.
std::int64_t AddExponents(std::int64_t a, std::int64_t b) {
    constexpr std::int64_t lowest = -Limits::max() + 1;
    // Both limits are tested by subtraction before the sum is formed, as signed overflow is
    // undefined.
    if (b > 0 && a > Limits::max() - b) return Limits::max();
    if (b < 0 && a < lowest - b) return lowest;
    return a + b;
}

// Moves digits between the exponent and the mantissa; the amount stays the same.
void RaiseExponent(BigValue& amount, int digits) {
    // `digits` must be 1 or 3, since any other count scales the mantissa by a thousand.
    amount.coreValue /= digits == 1 ? 10 : 1000;
    amount.coreExponent = AddExponents(amount.coreExponent, digits);
}

void LowerExponent(BigValue& amount, int digits) {
    amount.coreValue *= digits == 1 ? 10 : 1000;
    amount.coreExponent = AddExponents(amount.coreExponent, -digits);
}

// Exponents more than 100 apart do not meet. AddValue copes, for the higher mantissa has then
// grown by 1e100 and the smaller one vanishes beside it.
void ShiftTowards(BigValue& amount, std::int64_t exponent) {
    Safety safety;
    while (amount.coreExponent > exponent && safety.TakeStep()) LowerExponent(amount, 1);
    while (amount.coreExponent < exponent && safety.TakeStep()) RaiseExponent(amount, 1);
}

void ShiftBelowTen(BigValue& amount) {
    Safety safety;
    while (amount.coreValue >= 10 && safety.TakeStep()) RaiseExponent(amount, 1);
}

// Regenerate goes first because SetMantissa checks against 1000 before it aligns the exponent:
// alone, it would leave 500 at exponent 4 as 5000 at 3, not 5 at 6.
void Normalise(BigValue& amount) {
    amount.Regenerate();
    amount.SetMantissa(amount.coreValue);
}

// 1.001 × 1000 is 1000.9999999999999 in doubles, and must not lose a unit.
double TruncateBeyondError(double number, double absoluteError = 0) {
    constexpr double relativeError = 1e-14;
    const double nearest = std::round(number);
    const bool isWhole = std::abs(number - nearest) <= absoluteError + std::abs(number) * relativeError;
    return isWhole ? nearest : std::trunc(number);
}

template <class Integer>
Integer ToInteger(const BigValue& amount) {
    // What subtracting one large amount from another leaves behind.
    constexpr double absoluteError = 1e-7;
    return Math::TruncateToInt<Integer>(TruncateBeyondError(amount.ToDouble(), absoluteError));
}

int SmallExponent(const BigValue& amount) {
    return Math::TruncateToInt(static_cast<double>(amount.coreExponent));
}

std::string WithAllDigits(double amount) {
    return FormatValue(amount, "N0", Culture::Device());
}

std::string WithTwoDecimals(double amount) {
    return FormatValue(amount, "F2", Culture::Device());
}

} // namespace

BigValue BigValue::MaxValue() {
    BigValue largest = 1;
    // No double reaches this exponent, so it is written past SetMantissa.
    largest.coreExponent = Limits::max();
    return largest;
}

BigValue BigValue::Pow(const BigValue& base, int power) {
    if (power == 0) return 1;
    BigValue result = base;
    // Widened to 64 bits, because the magnitude of the lowest int does not fit an int. Zero to a
    // negative power gives 1, as DivideValue skips a zero divisor.
    for (std::int64_t i = 1; i < std::abs(std::int64_t{power}); ++i) result.MultiplyValue(base);
    return power < 0 ? 1 / result : result;
}

BigValue BigValue::Lerp(const BigValue& from, const BigValue& to, float t) {
    if (t <= 0) return from;
    if (t >= 1) return to;
    return from + (to - from) * t;
}

double BigValue::Value() const {
    BigValue copy = *this;
    copy.Regenerate();
    return copy.coreValue;
}

// Zero and negative mantissas are below 1 too, so they slide down towards exponent 0: -2 at
// exponent 3 becomes -2000. All four loops share one budget of steps.
void BigValue::SetMantissa(double mantissa) {
    coreValue = mantissa;
    Safety safety;
    while (coreValue >= 1000 && safety.TakeStep()) RaiseExponent(*this, 3);
    while (coreValue < 1 && coreExponent >= 3 && safety.TakeStep()) LowerExponent(*this, 3);
    while (coreExponent % 3 != 0 && safety.TakeStep()) LowerExponent(*this, 1);
    while (coreExponent < 0 && safety.TakeStep()) RaiseExponent(*this, 1);
}

void BigValue::SetValue(const BigValue& other) {
    *this = other;
    Regenerate();
}

// Takes at most two steps, so it needs no Safety: 1.5 at exponent 4 becomes 15 at 3.
void BigValue::Regenerate() {
    while (coreExponent % 3 != 0) LowerExponent(*this, 1);
}

void BigValue::AddValue(BigValue other) {
    BigValue& higher = coreExponent < other.coreExponent ? other : *this;
    ShiftTowards(higher, std::min(coreExponent, other.coreExponent));
    coreExponent = higher.coreExponent;
    // 1.5 at exponent 6 plus 500 at 3 is added as 1500 + 500 at 3, which SetMantissa turns into 2
    // at 6.
    SetMantissa(coreValue + other.coreValue);
    Regenerate();
}

void BigValue::SubtractValue(BigValue other) {
    ShiftTowards(other, coreExponent);
    coreValue -= other.coreValue;
    Normalise(*this);
}

void BigValue::MultiplyValue(BigValue other) {
    coreValue *= other.coreValue;
    coreExponent = AddExponents(coreExponent, other.coreExponent);
    Normalise(*this);
}

void BigValue::DivideValue(BigValue other) {
    if (other.coreValue != 0) {
        coreValue /= other.coreValue;
        // The lowest 64-bit integer has no positive counterpart, so the exponent is clamped before
        // it is negated.
        coreExponent = AddExponents(coreExponent, -std::max(other.coreExponent, -Limits::max()));
    }
    Normalise(*this);
}

BigValue BigValue::Ceiled() const {
    // Narrowing to float drops errors beyond about seven digits, so 2.00000001 gives 2 and not 3.
    return coreExponent == 0 ? BigValue(std::ceil(static_cast<float>(coreValue))) : *this;
}

BigValue BigValue::Floored() const {
    return coreExponent == 0 ? BigValue(std::floor(static_cast<float>(coreValue))) : *this;
}

double BigValue::ToDouble() const {
    return coreValue * std::pow(10.0, static_cast<double>(coreExponent));
}

float BigValue::ToFloat() const {
    return static_cast<float>(coreValue) * std::pow(10.0f, static_cast<float>(coreExponent));
}

int BigValue::ToInt() const {
    return ToInteger<int>(*this);
}

std::int64_t BigValue::ToLong() const {
    return ToInteger<std::int64_t>(*this);
}

std::string BigValue::ValueString() const {
    if (coreExponent <= 0) return WithAllDigits(coreValue);
    // 12.349 becomes 1234.9, is cut to 1234 and shows as 12.34, where the format alone would round
    // it up.
    const std::string number = WithTwoDecimals(TruncateBeyondError(coreValue * 100) / 100);
    return number + std::string(Exponent::GetExponent(SmallExponent(*this)).abbr);
}

std::string BigValue::ValueStringDecimal() const {
    return coreExponent == 0 && coreValue < 100 ? WithTwoDecimals(coreValue) : ValueString();
}

std::string BigValue::ValueStringNonTruncated(int numbersBeforeTruncating) const {
    if (coreExponent <= 0 || coreExponent >= numbersBeforeTruncating) return ValueString();
    return WithAllDigits(coreValue * std::pow(10.0f, static_cast<float>(coreExponent)));
}

std::string BigValue::GetSimpleExponent() const {
    BigValue copy = *this;
    copy.Regenerate();
    return Exponent::To_aa_Notation(static_cast<float>(copy.coreValue), SmallExponent(copy), "{0:0.000} {1}");
}

std::size_t BigValue::GetHashCode() const {
    return std::hash<double>()(coreValue) * 7 + std::hash<std::int64_t>()(coreExponent) + 637;
}

bool operator>(BigValue a, BigValue b) {
    // With both mantissas below ten the exponents decide: 500 against 2 at exponent 3 becomes 5 at
    // 2 against 2 at 3.
    if (a.coreExponent != b.coreExponent) {
        ShiftBelowTen(a);
        ShiftBelowTen(b);
    }
    return a.coreExponent == b.coreExponent ? a.coreValue > b.coreValue : a.coreExponent > b.coreExponent;
}

BigValue operator+(BigValue a, const BigValue& b) {
    a.AddValue(b);
    return a;
}

BigValue operator-(BigValue a, const BigValue& b) {
    a.SubtractValue(b);
    return a;
}

BigValue operator*(BigValue a, const BigValue& b) {
    a.MultiplyValue(b);
    return a;
}

BigValue operator/(BigValue a, const BigValue& b) {
    a.DivideValue(b);
    return a;
}
