// An amount that may outgrow 64 bits: a mantissa and a power of ten.
//
// Every operation leaves the normal form, in which the exponent is a multiple of three, at least 0, and the mantissa
// lies in [1, 1000). Fractions, zero and negative amounts are held whole in the mantissa, at exponent 0.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/records/record.h"

struct BigValue {
    // Writing these does not normalise.
    double coreValue = 0;
    std::int64_t coreExponent = 0;

    // Saves hold each field under all of its names; data files need only the first two.
    RECORD(BigValue, coreValue, coreExponent, StoredAs("CoreValue", coreValue), StoredAs("CoreExponent", coreExponent),
           StoredAs("Value", coreValue), StoredAs("value", coreValue));

    BigValue() = default;
    BigValue(double amount) { SetMantissa(amount); }

    static BigValue MaxValue();
    static BigValue Min(const BigValue& a, const BigValue& b) { return a <= b ? a : b; }
    static BigValue Max(const BigValue& a, const BigValue& b) { return a >= b ? a : b; }
    static BigValue Pow(const BigValue& base, int power);
    static BigValue Lerp(const BigValue& from, const BigValue& to, float t);

    // The mantissa, for an exponent that is a multiple of three.
    double Value() const;

    // Replaces the mantissa at the current exponent, and normalises.
    void SetMantissa(double mantissa);
    void SetValue(const BigValue& other);

    // Lowers the exponent to a multiple of three.
    void Regenerate();

    void AddValue(BigValue other);
    void SubtractValue(BigValue other);
    void MultiplyValue(BigValue other);

    // Dividing by zero changes nothing.
    void DivideValue(BigValue other);

    // These round only amounts below a thousand.
    BigValue Ceiled() const;
    BigValue Floored() const;
    void Ceil() { *this = Ceiled(); }
    void Floor() { *this = Floored(); }

    double ToDouble() const;
    float ToFloat() const;

    // These truncate, though never a whole amount that rounding errors left just short. They saturate.
    int ToInt() const;
    std::int64_t ToLong() const;

    // "999", "12.34K": truncated, in the device's culture.
    std::string ValueString() const;

    // The same, with two decimals below 100.
    std::string ValueStringDecimal() const;

    // All the digits while the exponent is below the threshold.
    std::string ValueStringNonTruncated(int numbersBeforeTruncating) const;

    // "1.5 M", "1.5 a".
    std::string GetSimpleExponent() const;

    int CompareTo(const BigValue& other) const { return *this < other ? -1 : *this == other ? 0 : 1; }
    std::size_t GetHashCode() const;

    // Compares the fields as they stand.
    bool operator==(const BigValue&) const = default;

    friend bool operator>(BigValue a, BigValue b);
    friend bool operator<(const BigValue& a, const BigValue& b) { return b > a; }
    friend bool operator>=(const BigValue& a, const BigValue& b) { return a > b || a == b; }
    friend bool operator<=(const BigValue& a, const BigValue& b) { return b >= a; }

    friend BigValue operator+(BigValue a, const BigValue& b);
    friend BigValue operator-(BigValue a, const BigValue& b);
    friend BigValue operator*(BigValue a, const BigValue& b);
    friend BigValue operator/(BigValue a, const BigValue& b);
};
