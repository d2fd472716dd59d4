// What a recipe or a score describes: tracks of notes, each played by an instrument made of layers.
// Times are in seconds, frequencies in hertz and levels in decibels.
#pragma once

#include <optional>
#include <vector>

constexpr int sampleRate = 32000;

using Signal = std::vector<float>;

// A positive value that changes during a note. It moves by equal ratios, as pitch and brightness are heard.
struct Sweep {
    struct Point {
        float time;
        float value;
    };

    std::vector<Point> points;

    bool IsSet() const { return !points.empty(); }
    float At(float time) const;
};

enum class Wave { Sine, Triangle, Saw, Square, Pluck, Noise, Crackle };

struct Wobble {
    float rate = 0;
    float depth = 0;
};

// One resonance of a struck object.
struct Partial {
    float ratio;
    float amplitude;
    float decay; // time to fall silent
};

// A source, through filters, under an envelope, into saturation.
struct Layer {
    Wave wave = Wave::Sine;
    std::vector<Partial> partials; // played in place of the wave
    Sweep hz;                      // in place of the note's pitch; for crackle, pops per second
    Sweep ratio;                   // multiplies the pitch
    float width = 0.5f;            // of a square wave's pulse
    float detune = 0;              // cents between three copies of the wave
    float fmRatio = 1;
    Sweep fmIndex;
    Wobble vibrato; // depth in semitones
    Wobble tremolo; // depth from 0 to 1

    float drive = 0;
    Sweep lowpass;
    Sweep highpass;
    Sweep bandpass;
    float q = 0.707f;

    float attack = 0.002f;
    float hold = 0;
    float decay = 0.3f;    // time to reach the sustain level
    float sustain = 0;     // a layer without one rings on, however short its note
    float release = 0.08f; // time to fall silent after a sustained note
    float gain = 0;        // of its peak, against the instrument's other layers
};

using Instrument = std::vector<Layer>;

struct Note {
    double start = 0;
    float length = 0;
    int pitch = 60; // semitones, with middle C at 60
    float velocity = 1;
};

struct Track {
    Instrument instrument;
    std::vector<Note> notes;
    float level = 0; // loudness against the other tracks, whatever the instrument
    float pan = 0;   // -1 left to 1 right
    float reverb = 0;
    float echoDelay = 0;
    float echoGain = 0;
};

struct Sound {
    std::vector<Track> tracks;
    int channels = 1;
    float room = 0.6f;            // time in which the reverb dies away
    float loudness = -16;         // of the loudest stretch, against full scale
    float loudnessWindow = 0.12f; // the length of that stretch
    std::optional<double> loop;   // the length of one turn; what rings past it is heard at the start
};
