/*
 * Mixes sines and filtered noise into one buffer of interleaved stereo samples. addTone and
 * addNoise each hand add a function that makes the next raw sample; add gives it attack, decay,
 * release and pan, and wraps it round in a loop. Those functions keep state from call to call, so
 * they must run once for each sample, in order. addRoom echoes what the buffer holds at that
 * moment and master scales it, so both belong after the last voice, the room first.
 */
#include "sound/synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace bake {

struct Partial {
    double ratio;
    double gain;
    double decay;  // its own, on top of the note's; 0 for none
};

// Stands outside the unnamed namespace because the header declares it. Its times apply where a
// voice leaves its own negative.
struct Instrument {
    std::string_view name;
    double attack;
    double decay;
    double release;
    std::vector<Partial> partials;
};

namespace {

constexpr double kTurn = 2 * std::numbers::pi;
constexpr double kTick = 1.0 / kSampleRate;
constexpr double kHighestPitch = 15000;
// Leaves room for what the encoder adds to a peak.
constexpr double kPeakLimit = 0.75;
constexpr double kLoudnessWindow = 0.2;
constexpr double kFadeOut = 0.04;

// clang-format off
const std::array<Instrument, 13> kInstruments{{
    {"sine",    0.003, 0,    0.03, {{1, 1, 0}}},
    {"drop",    0.002, 0.04, 0.03, {{1, 1, 0}, {2, 0.12, 0.02}}},
    {"wood",    0.001, 0.03, 0.05, {{1, 1, 0}, {2.57, 0.45, 0.02}, {4.2, 0.2, 0.01}}},
    {"metal",   0.001, 0.12, 0.3,  {{1, 1, 0}, {1.59, 0.7, 0.2}, {2.31, 0.6, 0.1}, {3.47, 0.4, 0.06}, {5.1, 0.25, 0.04}}},
    {"bell",    0.001, 0.45, 1.0,  {{1, 1, 0}, {1.004, 0.4, 0}, {2.76, 0.35, 0.3}, {5.4, 0.15, 0.08}}},
    {"chime",   0.002, 0.25, 0.6,  {{1, 1, 0}, {2, 0.25, 0.25}, {4, 0.12, 0.06}}},
    {"marimba", 0.002, 0.24, 0.35, {{1, 1, 0}, {4, 0.35, 0.05}, {9.9, 0.08, 0.015}}},
    {"piano",   0.004, 0.8,  0.2,  {{1, 1, 0}, {2.002, 0.4, 0.6}, {3.005, 0.16, 0.3}, {4.01, 0.09, 0.15}, {7, 0.04, 0.04}}},
    {"guitar",  0.003, 0.35, 0.08, {{1, 1, 0}, {2, 0.6, 0.3}, {3, 0.4, 0.15}, {4, 0.2, 0.08}, {5, 0.15, 0.05}, {6, 0.1, 0.03}}},
    {"bass",    0.008, 0.6,  0.07, {{1, 1, 0}, {2, 0.55, 0.35}, {3, 0.25, 0.15}, {4, 0.1, 0.08}}},
    {"flute",   0.035, 2.5,  0.1,  {{1, 1, 0}, {2, 0.22, 0}, {3, 0.1, 0}, {4, 0.03, 0.1}}},
    {"brass",   0.025, 1.5,  0.1,  {{1, 1, 0}, {2, 0.7, 0}, {3, 0.5, 1}, {4, 0.3, 0.6}, {5, 0.2, 0.4}, {6, 0.1, 0.3}}},
    {"motor",   0.2,   0,    0.3,  {{1, 1, 0}, {2, 0.8, 0}, {3.01, 0.6, 0}, {5, 0.35, 0}, {7.02, 0.25, 0}, {12, 0.12, 0}}},
}};
// clang-format on

const Instrument kNoiseShape{"noise", 0.004, 0, 0.03, {}};

// Only a negative value means the instrument's own, since 0 is a real choice: no attack, or no
// decay.
Voice withShapeOf(const Instrument& instrument, Voice voice) {
    voice.attack = voice.attack < 0 ? instrument.attack : voice.attack;
    voice.decay = voice.decay < 0 ? instrument.decay : voice.decay;
    voice.release = voice.release < 0 ? instrument.release : voice.release;
    return voice;
}

double fallPerSample(double decay) {
    // Multiplied in at each sample, this brings the level to 1/e, about 0.37, after `decay`
    // seconds.
    return decay > 0 ? std::exp(-kTick / decay) : 1;
}

double pitchAt(const Voice& voice, double time) {
    if (voice.pitch == voice.endPitch) {
        return voice.pitch;
    }
    // Glides evenly in octaves, not in hertz: from 200 to 800 the middle is 400. The limit of 1
    // holds the end pitch through the release.
    return voice.pitch * std::pow(voice.endPitch / voice.pitch, std::min(time / voice.length, 1.0));
}

double wobbleAt(const Voice& voice, double time) {
    return voice.wobble == 0 ? 1 : 1 + voice.wobble * std::sin(kTurn * voice.wobbleRate * time);
}

// A ring of samples: the slot at `at_` holds what was pushed one full length ago, so it must be
// read before push overwrites it. The length must be at least 1.
class Delay {
public:
    explicit Delay(std::size_t length) : line_(length) {}

    // Echoes that grow duller each time round.
    float echo(float in) {
        const float out = line_[at_];
        // Moves only part of the way to each new value, which takes off the highs. The share fed
        // back is below 1, so the echoes die away.
        dulled_ += 0.6F * (out - dulled_);
        push(in + 0.78F * dulled_);
        return out;
    }

    // Smears echoes without colouring them.
    float diffuse(float in) {
        const float out = line_[at_];
        // A click of 1 comes out as -1 at once, then as 1, 0.5 and 0.25 after one, two and three
        // lengths.
        push(in + 0.5F * out);
        return out - in;
    }

private:
    void push(float value) {
        line_[at_] = value;
        at_ = (at_ + 1) % line_.size();
    }

    std::vector<float> line_;
    std::size_t at_ = 0;
    float dulled_ = 0;
};

}  // namespace

const Instrument* instrumentNamed(std::string_view name) {
    // The result points into a constant table that lasts as long as the program, so nobody frees
    // it.
    const auto* found = std::ranges::find(kInstruments, name, &Instrument::name);
    return found == kInstruments.end() ? nullptr : found;
}

// Keeps at least one frame however short the time, because add takes a remainder by the number of
// frames.
Recording::Recording(double seconds, bool loops)
    : samples_(2 * static_cast<std::size_t>(std::max(1L, std::lround(seconds * kSampleRate)))), loops_(loops) {}

template <class Wave>
void Recording::add(const Voice& voice, Wave nextSample) {
    // The two sides are the cosine and sine of one angle, so their squares add up to 1 and a sound
    // keeps its power as it moves. In the middle each side gets about 0.71.
    const double left = std::cos((voice.pan + 1) * kTurn / 8);
    const double right = std::sin((voice.pan + 1) * kTurn / 8);
    const double fall = fallPerSample(voice.decay);
    double level = voice.gain;
    // A start before 0 is moved to 0.
    auto frame = static_cast<std::size_t>(std::max(0.0, voice.start) * kSampleRate);
    for (double time = 0; time < voice.length + voice.release; time += kTick, ++frame, level *= fall) {
        if (frame >= frames() && !loops_) {
            return;
        }
        // A voice longer than the loop comes round and adds to its own beginning.
        frame %= frames();
        const double rising = time < voice.attack ? time / voice.attack : 1;
        // With a release of 0 the loop ends before this could divide by zero. The square below
        // makes the fall steep at first and gentle at the end: halfway through, a quarter is left.
        const double leaving = time > voice.length ? 1 - (time - voice.length) / voice.release : 1;
        const double value = nextSample(time) * level * rising * leaving * leaving;
        samples_[2 * frame] += static_cast<float>(value * left);
        samples_[2 * frame + 1] += static_cast<float>(value * right);
    }
}

void Recording::addTone(const Instrument& instrument, const Voice& voice) {
    struct Sounding {
        double ratio, level, fall;
    };
    std::vector<Sounding> partials;
    for (const Partial& partial : instrument.partials) {
        // A sine above half the sample rate would fold back as a false lower tone, so partials are
        // dropped well before that, judged by the higher end of the glide. A bell at 4000 Hz keeps
        // the partial at 11040 Hz and loses the one at 21600 Hz.
        if (partial.ratio * std::max(voice.pitch, voice.endPitch) < kHighestPitch) {
            partials.push_back({partial.ratio, partial.gain, fallPerSample(partial.decay)});
        }
    }
    double phase = 0;
    add(withShapeOf(instrument, voice), [&](double time) {
        // The phase is summed up sample by sample, so a pitch that glides or wobbles bends the
        // wave without a jump.
        phase += kTurn * kTick * pitchAt(voice, time) * wobbleAt(voice, time);
        double sum = 0;
        for (Sounding& partial : partials) {
            sum += std::sin(phase * partial.ratio) * partial.level;
            partial.level *= partial.fall;
        }
        return sum;
    });
}

// White noise through a state-variable band filter, which stays stable while its pitch sweeps.
void Recording::addNoise(const Voice& voice, double focus) {
    double band = 0;
    double low = 0;
    add(withShapeOf(kNoiseShape, voice), [&](double time) {
        // The limit on the pitch keeps the angle below a quarter turn, where the tangent would run
        // off to infinity.
        const double g = std::tan(kTurn / 2 * kTick * std::min(pitchAt(voice, time), kHighestPitch));
        // Solves for the band's output at this very sample from the two stored states, which the
        // next lines carry forward. `focus` must be above 0, as it is divided by.
        const double out = (band + g * (dice_.roll() - low)) / (1 + g * (g + 1 / focus));
        band = 2 * out - band;
        low += 2 * g * out;
        // A band of any pitch and width comes out about as loud as a tone of the same gain.
        return out / std::sqrt(g * focus) * wobbleAt(voice, time);
    });
}

void Recording::addRoom(double amount) {
    const std::vector<float> dry = samples_;
    for (std::size_t side = 0; side < 2; ++side) {
        // The right side's delays are 23 samples longer, so the two sides echo differently and the
        // room sounds wide.
        const std::size_t wider = side * 23;
        // The echoes return after 25 to 37 milliseconds, each at its own pace, so they seldom fall
        // together.
        std::array echoes{Delay(1116 + wider), Delay(1277 + wider), Delay(1422 + wider), Delay(1617 + wider)};
        std::array diffusers{Delay(556 + wider), Delay(341 + wider), Delay(225 + wider)};
        // A loop runs through once unheard, so that its start lies in the echo of its end.
        for (int pass = loops_ ? 0 : 1; pass < 2; ++pass) {
            for (std::size_t i = side; i < dry.size(); i += 2) {
                float wet = 0;
                for (Delay& delay : echoes) {
                    wet += delay.echo(dry[i]);
                }
                for (Delay& delay : diffusers) {
                    wet = delay.diffuse(wet);
                }
                // `pass` is also a factor: in pass 0 the echoes only fill up and nothing is added.
                samples_[i] += static_cast<float>(pass * amount * 0.1 * wet);
            }
        }
    }
}

// The root mean square of the loudest stretch, without the low rumble that the ear hardly counts.
double Recording::loudestLevel() const {
    const auto window = static_cast<std::size_t>(kLoudnessWindow * kSampleRate);
    std::vector<double> energy(frames() + 1);
    double rumble = 0;
    double loudest = 0;
    for (std::size_t i = 0; i < frames(); ++i) {
        // `rumble` trails the slow part of the mono mix, and taking it away leaves what lies above
        // roughly 100 Hz.
        const double heard = (samples_[2 * i] + samples_[2 * i + 1]) / 2 - rumble;
        rumble += 0.015 * heard;
        // A running sum, so the energy of a stretch is one subtraction instead of a loop.
        energy[i + 1] = energy[i] + heard * heard;
        loudest = std::max(loudest, energy[i + 1] - energy[i > window ? i - window : 0]);
    }
    // Divides by the full window even when the recording is shorter, so a brief click counts as
    // quieter than its peak suggests.
    return std::sqrt(loudest / static_cast<double>(window));
}

void Recording::master(double decibels) {
    // max returns the sample itself, which may be negative, hence the outer abs.
    const double peak = std::abs(std::ranges::max(samples_, {}, [](float sample) { return std::abs(sample); }));
    // Silence has no level to divide by and stays as it is.
    if (peak == 0) {
        return;
    }
    // For -20 decibels the target is 0.1: a loudest level of 0.05 asks for a gain of 2, but a peak
    // of 0.5 allows only 1.5.
    const double gain = std::min(std::pow(10, decibels / 20) / loudestLevel(), kPeakLimit / peak);
    for (std::size_t i = 0; i < samples_.size(); ++i) {
        const double secondsLeft = static_cast<double>(frames() - 1 - i / 2) * kTick;
        // The last 0.04 seconds fade to exactly 0 so that the end does not click. A loop must not
        // fade, or its seam would dip.
        samples_[i] *= static_cast<float>(gain * (loops_ ? 1 : std::min(secondsLeft / kFadeOut, 1.0)));
    }
}

}  // namespace bake
