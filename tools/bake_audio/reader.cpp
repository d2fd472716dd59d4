/*
 * Reads the instruments and then one sound from JSON, which is a score if it has sections and
 * otherwise a recipe. Every object is wrapped in Fields: the readers ask for the names they know,
 * and RefuseOthers then rejects the rest, so it must run last. Within wraps each nested read and
 * builds up the path to an error. Notes come from the notation in beats; ReadScore converts them
 * with Tempo, while a recipe takes beats as seconds.
 */
#include "reader.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <set>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "notation.h"

namespace {

using Json = nlohmann::json;
using Instruments = std::map<std::string, Instrument>;

// Puts `place` in front of the message of any error, so that nested calls spell out a path.
template <class Read>
auto Within(const std::string& place, Read read) {
    // Each level adds its own name on the way out, as in "kick: 0: decay: must be from 0.005 to
    // 10". Whatever was thrown leaves as a std::runtime_error.
    try {
        return read();
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("{}: {}", place, error.what()));
    }
}

void Require(bool condition, const char* message) {
    if (!condition) throw std::runtime_error(message);
}

// The fields of a JSON object. It remembers which were asked for, so that a misspelt one is reported.
class Fields {
public:
    explicit Fields(const Json& object) : object(object) { Require(object.is_object(), "must be an object"); }

    // Does not mark the name as known, so a mere look does not excuse a field from RefuseOthers.
    bool Has(const std::string& name) const { return object.contains(name); }

    template <class Use>
    void Optional(const std::string& name, Use use) {
        // Marked whether present or not. When the field is absent, `use` is not called and the
        // target keeps its default.
        known.insert(name);
        if (Has(name)) Within(name, [&] { use(object.at(name)); });
    }

    template <class Use>
    void Required(const std::string& name, Use use) {
        // Checked within the field's own name, so that the error says which one is missing.
        Within(name, [&] { Require(Has(name), "is missing"); });
        Optional(name, use);
    }

    template <class Number>
    void Read(const std::string& name, Number& number, double min, double max) {
        Optional(name, [&](const Json& json) {
            // Converted before the range test, so a fraction read into an int is cut off first:
            // 48.9 passes as 48.
            number = json.get<Number>();
            if (number < min || number > max) throw std::runtime_error(fmt::format("must be from {} to {}", min, max));
        });
    }

    // A number, or [[time, value], ...].
    void Read(const std::string& name, Sweep& sweep) {
        Optional(name, [&](const Json& json) {
            if (json.is_number()) {
                sweep.points.push_back({0, json});
            } else {
                for (const Json& point : json) sweep.points.push_back({point.at(0), point.at(1)});
            }
            // Equal times pass, as only a fall breaks the order.
            Require(std::ranges::is_sorted(sweep.points, {}, &Sweep::Point::time), "times must rise");
            for (const Sweep::Point& point : sweep.points) Require(point.value > 0, "values must be above 0");
        });
    }

    void Read(const std::string& name, Wobble& wobble) {
        Optional(name, [&](const Json& json) { wobble = {json.at(0), json.at(1)}; });
    }

    void RefuseOthers() const {
        for (const auto& field : object.items()) {
            Within(field.key(), [&] { Require(known.contains(field.key()), "is not a known field"); });
        }
    }

private:
    // Only a reference, so the JSON must outlive this object.
    const Json& object;
    std::set<std::string> known;
};

template <class Use>
void ForEachObject(const Json& collection, Use use) {
    // Takes an array as well as an object; the keys of an array are its indexes, "0", "1" and so
    // on. Objects are visited in the order of their sorted names, not as written.
    for (const auto& item : collection.items()) {
        Within(item.key(), [&] {
            Fields fields(item.value());
            use(item.key(), fields);
            // Runs after `use`, which must have asked for every field it accepts by then.
            fields.RefuseOthers();
        });
    }
}

template <class Value>
const Value& Find(const std::map<std::string, Value>& values, const std::string& name) {
    // The result refers into the map, which must outlive it.
    if (!values.contains(name)) throw std::runtime_error(fmt::format("'{}' is not known", name));
    return values.at(name);
}

// A text, or a list of its lines.
std::string ReadText(const Json& json) {
    // Joined with a space, so that the last word of one line and the first of the next stay apart.
    return json.is_array() ? fmt::format("{}", fmt::join(json.get<std::vector<std::string>>(), " "))
                           : json.get<std::string>();
}

void ReadSource(Fields& fields, Layer& layer) {
    const std::map<std::string, Wave> waves{
        {"sine", Wave::Sine},   {"triangle", Wave::Triangle}, {"saw", Wave::Saw},        {"square", Wave::Square},
        {"pluck", Wave::Pluck}, {"noise", Wave::Noise},       {"crackle", Wave::Crackle}};
    fields.Optional("wave", [&](const Json& name) { layer.wave = Find(waves, name); });
    fields.Optional("partials", [&](const Json& partials) {
        for (const Json& partial : partials) {
            layer.partials.push_back({partial.at(0), partial.at(1), partial.at(2)});
            Require(layer.partials.back().decay > 0, "decays must be above 0");
            // The layer lasts as long as its longest partial, unless ReadLayer then finds a
            // "decay" of its own.
            layer.decay = std::ranges::max(layer.partials, {}, &Partial::decay).decay;
        }
    });
    fields.Read("hz", layer.hz);
    fields.Read("ratio", layer.ratio);
    fields.Read("width", layer.width, 0.01, 0.99);
    fields.Read("detune", layer.detune, 0, 1200);
    fields.Read("fmRatio", layer.fmRatio, 0, 100);
    fields.Read("fmIndex", layer.fmIndex);
    fields.Read("vibrato", layer.vibrato);
}

Layer ReadLayer(Fields& fields) {
    Layer layer;
    // Must come before "decay" is read, as partials set that too and the explicit field should
    // win.
    ReadSource(fields, layer);
    fields.Read("lowpass", layer.lowpass);
    fields.Read("highpass", layer.highpass);
    fields.Read("bandpass", layer.bandpass);
    fields.Read("q", layer.q, 0.1, 100);
    fields.Read("attack", layer.attack, 0.0002, 10);
    fields.Read("hold", layer.hold, 0, 10);
    fields.Read("decay", layer.decay, 0.005, 10);
    fields.Read("sustain", layer.sustain, 0, 1);
    fields.Read("release", layer.release, 0.005, 10);
    fields.Read("tremolo", layer.tremolo);
    fields.Read("drive", layer.drive, 0, 100);
    fields.Read("gain", layer.gain, -60, 0);
    return layer;
}

Instruments ReadInstruments(const Json& json) {
    Instruments instruments;
    for (const auto& item : json.items()) {
        // Created before its layers are read, so an instrument with an empty list exists but has
        // no layers.
        Instrument& instrument = instruments[item.key()];
        Within(item.key(), [&] {
            ForEachObject(item.value(), [&](auto&&, Fields& layer) { instrument.push_back(ReadLayer(layer)); });
        });
    }
    return instruments;
}

// A track names an instrument, or is itself the one layer of its own.
Track ReadTrack(Fields& fields, const Instruments& instruments, float reverb) {
    Track track{.reverb = reverb};
    fields.Optional("instrument", [&](const Json& name) { track.instrument = Find(instruments, name); });
    // The layer's fields sit beside the track's own. They are asked for only here, so a track that
    // names an instrument with layers and also gives, say, "decay" is refused.
    if (track.instrument.empty()) track.instrument.push_back(ReadLayer(fields));
    fields.Read("level", track.level, -60, 12);
    fields.Read("pan", track.pan, -1, 1);
    fields.Read("reverb", track.reverb, 0, 2);
    fields.Optional("echo", [&](const Json& echo) {
        track.echoDelay = echo.at(0);
        track.echoGain = echo.at(1);
        // AddEcho divides by the logarithm of the gain, which is 0 at a gain of 1, and its repeats
        // would never fade. A delay of no frames would make it echo a sample into itself.
        Require(track.echoDelay > 0.001f && track.echoGain < 1, "must be a delay and a gain below 1");
    });
    return track;
}

Phrasing ReadPhrasing(Fields& fields) {
    Phrasing phrasing;
    fields.Read("step", phrasing.step, 0.001, 16);
    fields.Read("gate", phrasing.gate, 0.05, 1);
    fields.Read("transpose", phrasing.transpose, -48, 48);
    // Written as a note name: "C3" gives 48.
    fields.Optional("lowest", [&](const Json& name) { phrasing.lowest = ParsePitch(name); });
    return phrasing;
}

// A recipe has no tempo: its beat is a second.
Sound ReadRecipe(Fields& recipe, const Instruments& instruments) {
    Sound sound;
    // The default for all tracks, so it has to be read before them.
    float reverb = 0;
    recipe.Read("reverb", reverb, 0, 2);
    recipe.Optional("loop", [&](const Json& seconds) {
        sound.loop = seconds;
        // The lower limit also keeps the loop from rounding to no frames, by which WrapAround
        // divides.
        Require(*sound.loop >= 0.01, "must be the length of the loop in seconds");
    });
    recipe.Required("tracks", [&](const Json& tracks) {
        ForEachObject(tracks, [&](auto&&, Fields& fields) {
            Track& track = sound.tracks.emplace_back(ReadTrack(fields, instruments, reverb));
            const Phrasing phrasing = ReadPhrasing(fields);
            // Without "notes", a track is a single hit. The empty progression means that words
            // which need a chord, such as "5" or "*", are refused in recipes.
            track.notes = ParsePhrase("x", phrasing, {}).notes;
            fields.Optional("notes",
                            [&](const Json& text) { track.notes = ParsePhrase(ReadText(text), phrasing, {}).notes; });
            double at = 0;
            fields.Read("at", at, 0, 10);
            // Shifts the whole phrase and keeps its rhythm.
            for (Note& note : track.notes) note.start += at;
        });
    });
    return sound;
}

struct Section {
    std::map<std::string, Phrase> phrases; // by track
    int beats = 0;
};

Section ReadSection(Fields& fields, const std::map<std::string, Phrasing>& phrasings) {
    Progression progression;
    // Read before the phrases, which are fitted to its length and take their pitches from it.
    fields.Required("chords", [&](const Json& text) { progression = ParseProgression(ReadText(text)); });
    Section section{.beats = progression.beats};
    // Only the score's tracks are asked for, so a section that names another is refused. A track
    // left out rests for the section.
    for (const auto& track : phrasings) {
        fields.Optional(track.first, [&](const Json& text) {
            section.phrases[track.first] = ParsePhrase(ReadText(text), track.second, progression);
        });
    }
    return section;
}

struct Tempo {
    double beatsPerMinute = 120;
    double swing = 0; // beats by which the middle of each beat is late

    double ToSeconds(double beat) const {
        // 0 on a beat and 0.5 halfway between two, so the delay grows to the full swing in the
        // middle and shrinks again. At 120 beats a minute with a swing of 0.1, beat 1.5 sounds at
        // (1.5 + 0.1) / 2 = 0.8 seconds instead of 0.75, while beat 2 stays at 1.
        const double distanceFromBeat = std::abs(beat - std::round(beat));
        return (beat + swing * 2 * distanceFromBeat) * 60 / beatsPerMinute;
    }

    Note ToSeconds(Note note, double offset) const {
        // The offset is added in beats, before the conversion. Sections last whole beats, so each
        // repeat swings alike. The length is scaled but not swung.
        note.start = ToSeconds(note.start + offset);
        note.length *= static_cast<float>(60 / beatsPerMinute);
        return note;
    }
};

Sound ReadScore(Fields& score, const Instruments& instruments) {
    Tempo tempo;
    score.Read("tempo", tempo.beatsPerMinute, 20, 400);
    // Up to this limit time always moves forwards: at 0.25 the second half of a beat still runs at
    // half its usual length, so notes cannot change places.
    score.Read("swing", tempo.swing, 0, 0.25);

    std::map<std::string, Track> tracks;
    std::map<std::string, Phrasing> phrasings;
    score.Required("tracks", [&](const Json& json) {
        ForEachObject(json, [&](const std::string& name, Fields& fields) {
            // A score has no common reverb, so a track without its own stays dry.
            tracks[name] = ReadTrack(fields, instruments, 0);
            phrasings[name] = ReadPhrasing(fields);
        });
    });

    // Sections need the phrasings from above, and the form below needs the sections, so the three
    // are read in this order.
    std::map<std::string, Section> sections;
    score.Required("sections", [&](const Json& json) {
        ForEachObject(
            json, [&](const std::string& name, Fields& fields) { sections[name] = ReadSection(fields, phrasings); });
    });

    int beats = 0;
    score.Required("form", [&](const Json& form) {
        for (const Json& name : form) {
            const Section& section = Find(sections, name);
            for (const auto& [track, phrase] : section.phrases) {
                // A section may appear in the form many times; each time its notes are added
                // again, later by the beats already played. The track exists, since phrases are
                // only read for known ones.
                for (const Note& note : phrase.notes) tracks[track].notes.push_back(tempo.ToSeconds(note, beats));
            }
            beats += section.beats;
        }
        // A loop of no length could not be wrapped around.
        Require(beats > 0, "is empty");
    });

    // A score always loops. Its end is a whole beat, which swing does not move.
    Sound sound{.channels = 2, .loudnessWindow = 2, .loop = tempo.ToSeconds(beats)};
    // Tracks leave the map sorted by name, and Mix seeds them in that order, so renaming one can
    // change how the others sound.
    for (auto& [name, track] : tracks) sound.tracks.push_back(std::move(track));
    return sound;
}

template <class Read>
auto ReadFile(const std::filesystem::path& file, Read read) {
    return Within(file.string(), [&] {
        std::ifstream stream(file);
        Require(stream.is_open(), "cannot be opened");
        // The parsed document lives only until `read` returns, so the result must not refer to it.
        return read(Json::parse(stream));
    });
}

} // namespace

Sound ReadSound(const std::filesystem::path& file, const std::filesystem::path& instrumentsFile) {
    const Instruments instruments = ReadFile(instrumentsFile, ReadInstruments);
    return ReadFile(file, [&](const Json& json) {
        Fields fields(json);
        Sound sound = fields.Has("sections") ? ReadScore(fields, instruments) : ReadRecipe(fields, instruments);
        // Checked to be text and then dropped; asking for it merely lets the file carry a
        // description.
        fields.Optional("about", ReadText);
        fields.Read("room", sound.room, 0.1, 10);
        fields.Read("loudness", sound.loudness, -40, -6);
        // Comes after the shared fields as well as those of the score or recipe, or valid ones
        // would be refused.
        fields.RefuseOthers();
        // "tracks" is required, but an empty collection would get this far.
        Require(!sound.tracks.empty(), "has no tracks");
        return sound;
    });
}
