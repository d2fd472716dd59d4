// Numbers that wander at random within a range.
#pragma once

#include <optional>

#include "framework/values/min_max.h"

struct MutatingFloat {
    MinMaxFloat range;
    float mutation = 1; // how far a mutation goes towards its random draw, from 0 to 1
    float value = 0;
    float speed = 1;               // per second
    std::optional<float> newValue; // the goal

    RECORD(MutatingFloat, range, mutation, value, speed);

    MutatingFloat() = default;
    MutatingFloat(float min, float max, float stepFactor = 1) : range{min, max}, mutation(stepFactor) {}

    float Mutate();
    void MutateGoal();

    // Moves by one frame towards the goal, after picking one when it has none or has reached it.
    float MutateOverTime();

    float GetValue() const { return value; }
    explicit operator float() const { return value; }
};

struct MutatingInt {
    MinMaxInt range;
    int mutationStep = 1; // the most that a mutation changes
    int value = 0;

    RECORD(MutatingInt, range, mutationStep, value);

    MutatingInt() = default;
    MutatingInt(int min, int max, int maxStep = 1) : range{min, max}, mutationStep(maxStep) {}

    int Mutate();

    int GetValue() const { return value; }
    explicit operator int() const { return value; }
};
