/*
 * Turns a sound element into a finished recording. perform makes the Recording and a Performer,
 * which walks the elements: tones and noises become voices at once, lines of text become a voice
 * for each key struck, and beats and scatters play their own children again and again. A Place,
 * handed down by value, gathers time, gain, pitch and pan on the way. Room and loudness come last
 * because they work on the whole mix. An error while playing is reported at the element that was
 * last begun.
 */
#include "sound/score.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <set>

#include "engine/fx/fields.h"

namespace bake {
namespace {

using engine::fields::words;
using Node = pugi::xml_node;

constexpr int kOctave = 12;
constexpr double kDefaultLevel = -19;
constexpr double kSoftBeat = 0.55;
// Notes end a little before the next one starts.
constexpr double kLegato = 0.92;
// A bar line parts words just as a space does and takes no time of its own.
constexpr std::string_view kStepSeparators = " \t\r\n|";

// One list serves all elements, so a name in it is accepted on each of them, even where nothing
// reads it. A new attribute must be added here or checkAttribute refuses it.
const std::set<std::string_view> kAttributes{
    "name",  "length", "loop",    "level", "room", "chords", "step",    "swing",  "at",      "voice",
    "pitch", "to",     "gain",    "pan",   "rate", "wobble", "attack",  "decay",  "release", "focus",
    "times", "strum",  "pattern", "from",  "over", "count",  "slowing", "spread", "climb"};

// Semitones above the root of the chord's tones 1, 3, 5 and 8; a seventh stands in for the octave.
const std::map<std::string, std::array<int, 4>, std::less<>> kChords{
    {"", {0, 4, 7, 12}}, {"m", {0, 3, 7, 12}}, {"7", {0, 4, 7, 10}}, {"m7", {0, 3, 7, 10}}};

// Takes "C", "F#" or "Bb" off the front of `name` and gives its semitones above C.
int takePitchClass(std::string_view& name) {
    // The place in the string is the pitch class: C is 0, D is 2, E is 4, F is 5 and B is 11, with
    // spaces where the sharps lie. A leading space is refused first, since find would match it to
    // a gap.
    const std::size_t letter =
        name.empty() || name[0] == ' ' ? name.npos : std::string_view("C D EF G A B").find(name[0]);
    if (letter == name.npos) throw Error("'" + std::string(name) + "' is not a note");
    name.remove_prefix(1);
    const int shift = name.starts_with('#') ? 1 : name.starts_with('b') ? -1 : 0;
    name.remove_prefix(shift != 0);
    // "Cb" gives -1 and "B#" gives 12, so callers must cope with values just outside 0 to 11.
    return static_cast<int>(letter) + shift;
}

// Semitones above C0.
int keyOf(std::string_view note) {
    // This must come first, as it cuts the letter off and leaves the octave to be read: "A4" gives
    // 9 + 12 * 4 = 57.
    const int pitchClass = takePitchClass(note);
    return pitchClass + kOctave * static_cast<int>(engine::fields::number(note));
}

double hertzOf(int key) {
    return 440 * std::exp2((key - keyOf("A4")) / double{kOctave});
}

double number(Node node, const char* name, double fallback) {
    const pugi::xml_attribute attribute = node.attribute(name);
    return attribute ? engine::fields::number(attribute.value()) : fallback;
}

double pitch(Node node, const char* name, double fallback) {
    const char* text = node.attribute(name).value();
    // Letters sort after digits, signs and the point, so "A4" is read as a note and "440" as
    // hertz. A missing attribute gives an empty text, which goes on to the fallback.
    const double hertz = text[0] >= 'A' ? hertzOf(keyOf(text)) : number(node, name, fallback);
    if (hertz <= 0) throw Error("a pitch must be above 0");
    return hertz;
}

// What the enclosing elements do to an event.
struct Place {
    double time = 0;
    double gain = 1;
    double pitch = 1;
    double pan = 0;
};

class Performer {
public:
    Performer(Node sound, Recording& recording) : sound_(sound), recording_(recording) {}

    void playChildren(Node parent, const Place& place) {
        // Checking the parent here covers the sound element itself, which never passes through
        // play.
        for (const pugi::xml_attribute attribute : parent.attributes()) checkAttribute(attribute);
        for (const Node child : parent.children()) play(child, place);
    }

    Node playing() const { return playing_ ? playing_ : sound_; }

private:
    static void checkAttribute(pugi::xml_attribute attribute) {
        if (!kAttributes.contains(attribute.name())) throw Error(std::string("unknown attribute ") + attribute.name());
    }

    void play(Node node, Place place) {
        // Set before the checks, so that a wrong attribute is reported at this element.
        playing_ = node;
        for (const pugi::xml_attribute attribute : node.attributes()) checkAttribute(attribute);
        // The place is a copy, so these changes reach what lies inside the element but not its
        // siblings. Times add up and gains multiply: "at" 0.5 inside "at" 1 starts at 1.5 seconds.
        place.time += number(node, "at", 0);
        place.gain *= number(node, "gain", 1);
        place.pan = std::clamp(place.pan + number(node, "pan", 0), -1.0, 1.0);
        const std::string kind = node.name();
        if (kind == "tone") {
            recording_.addTone(instrumentOf(node), voiceOf(node, place));
        } else if (kind == "noise") {
            recording_.addNoise(voiceOf(node, place), number(node, "focus", 1));
        } else if (kind == "notes") {
            playNotes(node, place);
        } else if (kind == "backing") {
            playBacking(node, place);
        } else if (kind == "beat") {
            playBeat(node, place);
        } else if (kind == "scatter") {
            playScatter(node, place);
        } else {
            throw Error("a sound holds no <" + kind + ">");
        }
    }

    static const Instrument& instrumentOf(Node node) {
        const std::string name = node.attribute("voice").as_string("sine");
        const Instrument* instrument = instrumentNamed(name);
        if (!instrument) throw Error("there is no voice '" + name + "'");
        return *instrument;
    }

    static Voice voiceOf(Node node, const Place& place) {
        // Without "to" the voice ends at the pitch it starts from and does not glide.
        const double from = pitch(node, "pitch", 440);
        return {.start = place.time,
                .length = number(node, "length", 0.1),
                .pitch = from * place.pitch,
                .endPitch = pitch(node, "to", from) * place.pitch,
                .gain = place.gain,
                .pan = place.pan,
                .attack = number(node, "attack", -1),
                .decay = number(node, "decay", -1),
                .release = number(node, "release", -1),
                .wobbleRate = number(node, "rate", 6),
                .wobble = number(node, "wobble", 0)};
    }

    // When step `index` of a line starts. Swing makes every second step late.
    double timeOfStep(Node node, std::size_t index) const {
        const double step = number(node, "step", number(sound_, "step", 0.1));
        const double slowing = number(node, "slowing", 1);
        const auto steps = static_cast<double>(index);
        // The steps form a geometric row: a step of 0.1 with slowing 2 starts at 0, 0.1, 0.3 and
        // 0.7. Slowing 1 would divide by zero here, so it takes the even path below, the only one
        // that swings.
        if (slowing != 1) return step * (std::pow(slowing, steps) - 1) / (slowing - 1);
        return step * (steps + (index % 2 == 1 ? number(sound_, "swing", 0) : 0));
    }

    // Plays the element's text `rounds` times; `keysOf(word, round)` gives the keys that a word strikes.
    void playLine(Node node, const Place& place, std::size_t rounds, const auto& keysOf) {
        const std::vector<std::string> line = words(node.text().get(), kStepSeparators);
        const double strum = number(node, "strum", 0);
        // The step counts on through all rounds, so slowing carries over from one round to the
        // next.
        for (std::size_t step = 0; step < rounds * line.size(); ++step) {
            const std::string& word = line[step % line.size()];
            if (word == "." || word == "-") continue;
            // Dashes hold the note: in "C4 - - E4" the first note ends at step 3. The search stops
            // at the end of the line, so no note is held into the next round.
            std::size_t end = step + 1;
            while (end % line.size() != 0 && line[end % line.size()] == "-") ++end;
            Voice voice = voiceOf(node, place);
            voice.start += timeOfStep(node, step);
            // Measured between two starts, so the length follows swing and slowing: three even
            // steps of 0.1 give 0.276 seconds.
            voice.length = (timeOfStep(node, end) - timeOfStep(node, step)) * kLegato;
            // No player strikes twice with the same force.
            voice.gain *= 1 + 0.1 * dice_.roll();
            for (const int key : keysOf(word, step / line.size())) {
                // The key replaces any pitch that voiceOf read, and equal ends keep it from
                // gliding.
                voice.pitch = voice.endPitch = hertzOf(key) * place.pitch;
                recording_.addTone(instrumentOf(node), voice);
                // Each further key of the word starts later by the strum but sounds just as long.
                voice.start += strum;
            }
        }
    }

    void playNotes(Node node, const Place& place) {
        playLine(node, place, node.attribute("times").as_uint(1), [](const std::string& word, std::size_t) {
            std::vector<int> keys;
            for (const std::string& note : words(word, "+")) keys.push_back(keyOf(note));
            return keys;
        });
    }

    // One round for each of the sound's chords, whose root is the first one at or above `from`.
    void playBacking(Node node, const Place& place) {
        const std::vector<std::string> chords = words(sound_.attribute("chords").value());
        const int lowest = keyOf(node.attribute("from").as_string("C3"));
        playLine(node, place, chords.size(), [&](const std::string& word, std::size_t round) {
            std::string_view quality = chords[round];
            // Cuts the root off and leaves the quality for the lookup. From C3, which is 36, a G
            // gives 36 + 7 = 43; from A3, which is 45, a C gives 45 + 3 = 48. The added octave
            // keeps the left side of the remainder from going negative.
            const int root = lowest + (takePitchClass(quality) + kOctave - lowest % kOctave) % kOctave;
            const auto chord = kChords.find(quality);
            if (chord == kChords.end()) throw Error("'" + chords[round] + "' is not a chord");
            std::vector<int> keys;
            // Each digit is one tone struck together with the others: "135" on Am from C3 gives
            // 45, 48 and 52.
            for (const char digit : word) {
                const std::size_t tone = std::string_view("1358").find(digit);
                if (tone == word.npos) throw Error("a chord has the tones 1, 3, 5 and 8");
                keys.push_back(root + chord->second[tone]);
            }
            return keys;
        });
    }

    void playBeat(Node node, const Place& place) {
        const std::vector<std::string> pattern = words(node.attribute("pattern").as_string("x"), kStepSeparators);
        for (std::size_t step = 0; step < node.attribute("times").as_uint(1) * pattern.size(); ++step) {
            const std::string& word = pattern[step % pattern.size()];
            if (word == ".") continue;
            // Each hit starts from a fresh copy, so time and gain do not pile up from hit to hit.
            Place hit = place;
            hit.time += timeOfStep(node, step);
            hit.gain *= word == "o" ? kSoftBeat : 1;
            playChildren(node, hit);
        }
    }

    // Each event gets a share of the time to itself, so that they neither clump nor leave holes.
    void playScatter(Node node, const Place& place) {
        const double count = number(node, "count", 1);
        for (int i = 0; i < count; ++i) {
            // The roll becomes a number from 0 to 1 within the event's own share: of 4 events, the
            // second falls between 0.25 and 0.5 of the time.
            const double progress = (i + (dice_.roll() + 1) / 2) / count;
            Place event = place;
            event.time += progress * number(node, "over", 1);
            event.gain *= 0.6 + 0.4 * dice_.roll();
            // Spread and climb count in octaves: climb 1 comes close to doubling the pitch by the
            // end, and spread 1 strays up to an octave either way.
            event.pitch *= std::exp2(dice_.roll() * number(node, "spread", 0) + progress * number(node, "climb", 0));
            // The sum may pass the ends of the range; play clamps it once the child's own pan is
            // added.
            event.pan += 0.4 * dice_.roll();
            playChildren(node, event);
        }
    }

    Node sound_;
    Node playing_;
    Recording& recording_;
    Dice dice_;
};

}  // namespace

Recording perform(const XmlSource& source, pugi::xml_node sound) {
    const double length = sound.attribute("length").as_double();
    // Written so that NaN fails too, and done before the Recording takes its size from the length.
    if (!(length > 0)) source.fail(sound, "a sound needs a length");
    Recording recording(length, sound.attribute("loop").as_bool());
    Performer performer(sound, recording);
    try {
        performer.playChildren(sound, {});
        if (const double room = number(sound, "room", 0); room > 0) recording.addRoom(room);
        recording.master(number(sound, "level", kDefaultLevel));
    } catch (const std::runtime_error& error) {
        // fail throws anew with the element's place in the file, so a half-played recording is
        // never returned.
        source.fail(performer.playing(), error.what());
    }
    return recording;
}

}  // namespace bake
