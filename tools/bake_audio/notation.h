// Notes written as text, one word for each step of time:
//
//     C5 F#4 Bb3    a note; C4+E4+G4 plays several
//     x             a hit, for drums
//     1 3 5 8 10 12 that degree of the current chord, in the first octave from the track's lowest note
//     *             the whole chord, folded into that octave
//     -  .          hold the last note; rest
//     !  ?          after a note: louder; softer
//     |             a bar line, which must fall after four beats
#pragma once

#include <string>
#include <vector>

#include "sound.h"

constexpr int beatsPerBar = 4;

struct Chord {
    double beat; // where it takes over
    int root;    // semitones above C
    int third;   // semitones above the root
};

struct Progression {
    std::vector<Chord> chords;
    int beats = 0;
};

// How a track reads its words.
struct Phrasing {
    double step = 1;    // beats
    double gate = 0.92; // the part of its last step for which a note is held
    int lowest = 48;    // pitch
    int transpose = 0;  // semitones
};

// Times are in beats.
struct Phrase {
    std::vector<Note> notes;
    double beats = 0;
};

// These throw std::runtime_error, naming the word at fault.
int ParsePitch(const std::string& word);

// "C | Am | F G | Csus": the chords of one bar share it evenly.
Progression ParseProgression(const std::string& text);

// The words repeat until the progression ends, or are played once when it is empty.
Phrase ParsePhrase(const std::string& text, const Phrasing& phrasing, const Progression& progression);
