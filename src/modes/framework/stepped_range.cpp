#include "modes/framework/stepped_range.h"

int SteppedRange::GetValue() const {
    if (!stepped) return range.GetRandomInclusive();
    if (stepSize == 0) return 0;

    // In doubles, since remote settings can hold numbers that overflow an int.
    const double step = stepSize;
    const MinMaxInt steps{Math::TruncateToInt(range.min / step), Math::TruncateToInt(range.max / step)};
    return Math::TruncateToInt(steps.GetRandomInclusive() * step);
}
