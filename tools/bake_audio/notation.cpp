/*
 * Turns text into notes whose times are in beats. ParseProgression lays the chords out in time;
 * ParsePhrase cuts its text into steps, repeats them over that progression and has Pitches resolve
 * each word against the chord in force. Pitches are semitone numbers with C4 at 60. Whatever
 * cannot be read throws, and no partial result is returned.
 */
#include "notation.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>

#include <fmt/format.h>

namespace {

// Empty pieces are dropped, so runs of separators count as one. After the last word, `start`
// passes the end and stops the loop.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> words;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find(separator, start), text.size());
        if (end > start) words.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return words;
}

// Semitones above C, and what follows the letter and its accidental.
std::pair<int, std::string> SplitNoteName(const std::string& word) {
    // The spaces stand for the black keys, so the position is the semitone: C is 0, E is 4, F is
    // 5, B is 11.
    const std::size_t semitone = word.empty() ? std::string::npos : std::string("C D EF G A B").find(word.front());
    if (semitone == std::string::npos) throw std::runtime_error(fmt::format("'{}' is not a note", word));
    // For a single letter, word[1] is the string's terminating null, which may be read. The result
    // is not wrapped: Cb is -1, so Cb4 comes out as 59, the same as B3.
    const int accidental = word[1] == '#' ? 1 : word[1] == 'b' ? -1 : 0;
    return {static_cast<int>(semitone) + accidental, word.substr(accidental == 0 ? 1 : 2)};
}

Chord ParseChord(const std::string& word, double beat) {
    const std::map<std::string, int> thirds{{"", 4}, {"m", 3}, {"sus", 5}};
    const auto [root, quality] = SplitNoteName(word);
    if (!thirds.contains(quality)) throw std::runtime_error(fmt::format("'{}' is not a chord", word));
    return {beat, root, thirds.at(quality)};
}

// The first pitch from `lowest` up that has this semitone. The remainder of a negative number is
// negative, hence the second step: for 48 and A, (9 - 48) % 12 is -3, which becomes 9 and gives
// 57.
int FirstFrom(int lowest, int semitone) {
    return lowest + ((semitone - lowest) % 12 + 12) % 12;
}

std::vector<int> ChordPitches(const std::string& word, const Chord& chord, int lowest) {
    // Each note is folded on its own, so the chord may be inverted: F from 48 gives 53, 57 and 48.
    if (word == "*") {
        return {FirstFrom(lowest, chord.root), FirstFrom(lowest, chord.root + chord.third),
                FirstFrom(lowest, chord.root + 7)};
    }
    const std::map<std::string, int> degrees{{"1", 0},  {"3", chord.third},       {"5", 7},
                                             {"8", 12}, {"10", 12 + chord.third}, {"12", 19}};
    if (!degrees.contains(word)) throw std::runtime_error(fmt::format("'{}' is not a degree of a chord", word));
    // Only the root is folded and the degree is stacked on it, so the fifth of A from 48 is 57 + 7
    // = 64.
    return {FirstFrom(lowest, chord.root) + degrees.at(word)};
}

std::vector<int> Pitches(const std::string& word, double beat, const Phrasing& phrasing,
                         const Progression& progression) {
    if (word == "x") return {Note().pitch};
    if (word.find_first_of("*0123456789") == 0) {
        if (progression.chords.empty()) throw std::runtime_error(fmt::format("'{}' needs chords", word));
        // Finds the first chord that starts after the beat and steps back to the one in force. The
        // chords must be in order and the first must start at beat 0, or there would be nothing to
        // step back to.
        const auto next = std::ranges::upper_bound(progression.chords, beat, {}, &Chord::beat);
        return ChordPitches(word, *std::prev(next), phrasing.lowest);
    }
    std::vector<int> pitches;
    for (const std::string& name : Split(word, '+')) pitches.push_back(ParsePitch(name));
    return pitches;
}

// Removes the mark from the word.
float TakeVelocity(std::string& word) {
    const char mark = word.back();
    if (mark != '!' && mark != '?') return 0.75f;
    word.pop_back();
    return mark == '!' ? 1.0f : 0.42f;
}

bool IsWhole(double number) {
    return std::abs(number - std::round(number)) < 1e-6;
}

// The words without their bar lines.
std::vector<std::string> Steps(const std::string& text, double step) {
    std::vector<std::string> steps;
    int bars = 0;
    // Each bar line is checked against all steps so far: at half a beat each, 8 before the first
    // and 16 before the second. So a text cannot open with a bar line, and an unclosed last bar is
    // not checked.
    for (const std::string& word : Split(text, ' ')) {
        if (word != "|") {
            steps.push_back(word);
        } else if (std::abs(static_cast<double>(steps.size()) * step - ++bars * beatsPerBar) > 1e-6) {
            throw std::runtime_error(fmt::format("bar {} is not {} beats long", bars, beatsPerBar));
        }
    }
    if (steps.empty()) throw std::runtime_error("there are no notes");
    return steps;
}

} // namespace

int ParsePitch(const std::string& word) {
    const auto [semitone, octave] = SplitNoteName(word);
    if (octave.size() != 1 || octave[0] < '0' || octave[0] > '8') {
        throw std::runtime_error(fmt::format("'{}' needs an octave from 0 to 8", word));
    }
    return 12 * (octave[0] - '0' + 1) + semitone;
}

Progression ParseProgression(const std::string& text) {
    Progression progression;
    for (const std::string& bar : Split(text, '|')) {
        const std::vector<std::string> words = Split(bar, ' ');
        // Blank text between two bar lines ends up here, but two lines with nothing between them
        // count as one.
        if (words.empty()) throw std::runtime_error("a bar has no chord");
        for (std::size_t i = 0; i < words.size(); ++i) {
            // Two chords fall on beats 0 and 2 of the bar, three on 0, 1.33 and 2.67.
            const double offset = static_cast<double>(beatsPerBar * i) / static_cast<double>(words.size());
            progression.chords.push_back(ParseChord(words[i], progression.beats + offset));
        }
        progression.beats += beatsPerBar;
    }
    return progression;
}

Phrase ParsePhrase(const std::string& text, const Phrasing& phrasing, const Progression& progression) {
    const std::vector<std::string> steps = Steps(text, phrasing.step);
    const double written = static_cast<double>(steps.size()) * phrasing.step;
    Phrase phrase{.beats = progression.chords.empty() ? written : progression.beats};
    // Only whole repeats are accepted: 4 written beats fill 16 of chords, but 12 do not.
    if (!IsWhole(phrase.beats / written)) {
        throw std::runtime_error(fmt::format("{} beats of notes do not fill {} of chords", written, phrase.beats));
    }

    // The index of the first note of the latest sounding step, so that a hold lengthens a whole
    // chord. A rest moves it past the end, and a hold after that lengthens nothing. With a step of
    // 1 and a gate of 0.92, one note and two holds last 2.92 beats.
    std::size_t firstHeld = 0;
    const auto stepCount = static_cast<std::size_t>(std::round(phrase.beats / phrasing.step));
    for (std::size_t i = 0; i < stepCount; ++i) {
        // A copy, because TakeVelocity strips the mark and the step may be played again.
        std::string word = steps[i % steps.size()];
        if (word == "-") {
            for (std::size_t held = firstHeld; held < phrase.notes.size(); ++held) {
                phrase.notes[held].length += static_cast<float>(phrasing.step);
            }
            continue;
        }
        firstHeld = phrase.notes.size();
        if (word == ".") continue;

        const double beat = static_cast<double>(i) * phrasing.step;
        const float velocity = TakeVelocity(word);
        const auto length = static_cast<float>(phrasing.step * phrasing.gate);
        for (int pitch : Pitches(word, beat, phrasing, progression)) {
            // Transposing comes after the folding, so it may take a note below `lowest`.
            phrase.notes.push_back({beat, length, pitch + phrasing.transpose, velocity});
        }
    }
    return phrase;
}
