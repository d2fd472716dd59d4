/*
 * Pulls a value towards random draws, either in one jump or, for the float, through a stored goal
 * approached a little each frame.
 */
#include "framework/math/mutating.h"

#include "engine/time/time.h"

float MutatingFloat::Mutate() {
    value = Math::Lerp(value, range.GetRandom(), mutation);
    return value;
}

void MutatingFloat::MutateGoal() {
    newValue = Math::Lerp(value, range.GetRandom(), mutation);
}

float MutatingFloat::MutateOverTime() {
    // The exact comparison works because MoveTowards ends on the goal itself.
    if (!newValue || value == *newValue) MutateGoal();
    value = Math::MoveTowards(value, *newValue, Time::Delta() * speed);
    return value;
}

int MutatingInt::Mutate() {
    // With value 5, step 1 and a draw of 9, the result is 6.
    value = Math::Clamp(range.GetRandom(), value - mutationStep, value + mutationStep);
    return value;
}
