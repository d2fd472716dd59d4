// The mean and the sample variance of a stream of numbers, by Welford's method, without keeping them.
#pragma once

#include <cmath>

class RunningStat {
public:
    void Push(double value) {
        const double deviation = value - mean;
        mean += deviation / ++count;
        sumOfSquares += deviation * (value - mean);
    }

    void Clear() { *this = {}; }

    int NumDataValues() const { return count; }
    double Mean() const { return mean; }
    double Variance() const { return count < 2 ? 0 : sumOfSquares / (count - 1); }
    double StandardDeviation() const { return std::sqrt(Variance()); }

private:
    int count = 0;
    double mean = 0;
    double sumOfSquares = 0;
};
