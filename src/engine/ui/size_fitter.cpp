#include "engine/ui/size_fitter.h"

#include "engine/ui/rect_transform.h"

float SizeFitter::FittedSize(Axis axis) const {
    if (fit[axis] == Fit::None || !IsEnabled()) return RectOf(*this).Size()[axis];
    const LayoutSize wanted = Layout::Measure(GetNode(), axis);
    return fit[axis] == Fit::Min ? wanted.min : wanted.preferred;
}

void SizeFitter::Arrange(Axis axis) {
    if (fit[axis] != Fit::None) RectOf(*this).SetSize(axis, FittedSize(axis));
}
