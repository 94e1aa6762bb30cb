// The synthesiser: adds tones and noises to a stereo recording, then gives it a room and an even loudness.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace bake {

inline constexpr int kSampleRate = 44100;

struct Instrument;
// Null for a name that is not an instrument.
const Instrument* instrumentNamed(std::string_view name);

// What tones and noises have in common. Times are in seconds, pitches in hertz.
struct Voice {
    double start = 0;
    double length = 0.1;  // how long the note is held; the release follows
    double pitch = 440;
    double endPitch = 440;
    double gain = 1;
    double pan = 0;      // -1 left to 1 right
    double attack = -1;  // negative: the instrument's own
    double decay = -1;   // time to fall to about a third, 0 for a steady sound
    double release = -1;
    double wobbleRate = 0;
    double wobble = 0;  // of a tone's pitch or a noise's level, as a fraction
};

// The same numbers on every machine, which the standard distributions do not promise.
class Dice {
public:
    // From -1 to 1.
    double roll() {
        state_ = state_ * 6364136223846793005U + 1442695040888963407U;
        return static_cast<double>(state_ >> 40) / (1 << 23) - 1;
    }

private:
    std::uint64_t state_ = 1;
};

class Recording {
public:
    // What sounds past the end of a loop is heard at its start, so the seam is like any other moment.
    Recording(double seconds, bool loops);

    void addTone(const Instrument& instrument, const Voice& voice);
    // Noise in a band around the voice's pitch; a higher `focus` narrows the band.
    void addNoise(const Voice& voice, double focus);

    void addRoom(double amount);
    // Brings the loudest moment to `decibels` below full scale, or as near as the peaks allow.
    void master(double decibels);

    // Left and right in turn.
    const std::vector<float>& samples() const { return samples_; }

private:
    std::size_t frames() const { return samples_.size() / 2; }
    template <class Wave>
    void add(const Voice& voice, Wave nextSample);
    double loudestLevel() const;

    std::vector<float> samples_;
    bool loops_;
    Dice dice_;
};

}  // namespace bake
