// What is done to whole tracks and to the mix.
#pragma once

#include <vector>

#include "sound.h"

// One signal for each channel, all of one length.
using Channels = std::vector<Signal>;

void AddEcho(Signal& signal, float delay, float gain);

// The left and right reflections of a room that falls silent in `decay` seconds, without the direct sound.
Channels Reverberate(const Signal& input, float decay);

// Removes any offset, and the lows that no phone can play.
void RemoveRumble(Signal& signal);

// The level in decibels of the loudest stretch of `window` seconds, weighted roughly as the ear does.
float Loudness(const Channels& channels, float window);

// Turns the sound down smoothly around every peak above the ceiling. The gain of a loop is smooth across its seam too.
void Limit(Channels& channels, float ceiling, bool loops);
