// Tells from the last few samples of a velocity whether something is moving.
#pragma once

#include <vector>

#include "engine/math/vector.h"

class AverageVelocity {
public:
    // `timeIndex` is any increasing clock.
    void Register(Vector3 velocity, float timeIndex);
    void Restart();

    float VelocityMagnitude() const { return velocityMagnitude; }
    bool IsMoving() const { return isMoving; }

    int precision = 10;          // the number of samples
    float stoppedMoving = 10;    // a lower average counts as slowing
    float timeToFullStop = 0.5f; // how long it must be slowing to have stopped; a negative one stops at once

private:
    void AddSample(Vector3 velocity);

    std::vector<Vector3> velocities;
    float velocityMagnitude = 0;
    bool isMoving = false;
    int counted = 0;
    int currentIndex = 0;
    float timerFullStop = 0; // negative when no stop is pending
};
