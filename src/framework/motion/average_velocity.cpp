/*
 * Keeps a ring of recent velocities and judges movement by the length of their average. Register
 * stores a sample, averages what is there, then starts, runs or cancels the countdown to a stop.
 * Since vectors are averaged, opposite velocities cancel out and shaking on the spot reads as
 * slow.
 */
#include "framework/motion/average_velocity.h"

#include <numeric>

void AverageVelocity::Register(Vector3 velocity, float timeIndex) {
    AddSample(velocity);
    const Vector3 sum = std::accumulate(velocities.begin(), velocities.begin() + counted, Vector3());
    velocityMagnitude = glm::length(sum / static_cast<float>(counted));

    if (velocityMagnitude >= stoppedMoving) {
        isMoving = true;
        timerFullStop = -1;
    } else if (timeToFullStop >= 0 && timerFullStop < 0) {
        // Slowing at time 2 with a wait of 0.5 stops at the first slow sample after 2.5.
        timerFullStop = timeIndex + timeToFullStop;
    } else if (timeToFullStop < 0 || timeIndex > timerFullStop) {
        // Emptying the window lets the next fast sample count undiluted by the slow ones.
        Restart();
    }
}

void AverageVelocity::Restart() {
    counted = 0;
    currentIndex = 0;
    isMoving = false;
}

void AverageVelocity::AddSample(Vector3 velocity) {
    // A changed precision starts an empty window; it must be above zero.
    if (std::ssize(velocities) != precision) {
        velocities.assign(precision, {});
        counted = 0;
        currentIndex = 0;
    }
    velocities.at(currentIndex) = velocity;
    currentIndex = (currentIndex + 1) % precision;
    counted = std::min(counted + 1, precision);
}
