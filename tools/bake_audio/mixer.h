// Plays all the tracks of a sound, balances them and masters the result.
#pragma once

#include "effects.h"
#include "sound.h"

// The result has the sound's loudness and never clips. It starts and ends in silence, or else joins itself.
Channels Render(const Sound& sound);
