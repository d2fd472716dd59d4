/*
 * Ignores an unchanged value; otherwise stores it first, then raises the general event before the
 * directional one.
 */
#include "framework/text/counter.h"

bool Counter::_HandleValue(int value, bool higher) {
    if (value == lastValue) return false;
    lastValue = value;
    onValueChanged.Invoke(value);
    (higher ? onValueUp : onValueDown).Invoke(value);
    return true;
}
