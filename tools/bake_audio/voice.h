// Plays one note on an instrument.
#pragma once

#include "sound.h"

// The same arguments always give the same signal; `seed` picks the noise.
Signal RenderNote(const Instrument& instrument, int pitch, float length, unsigned seed);
