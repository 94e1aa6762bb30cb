// What a particle file says: a property list of texts, whose keys are listed in docs/rigs-particles-sound.md.
#pragma once

#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/geometry.h"

namespace engine {

class Plist;

// Each particle takes `value`, give or take `variance`.
struct Varied {
    float value = 0;
    float variance = 0;
};

struct ParticleStyle {
    // Each particle picks one of each.
    std::vector<std::string> pictures;
    std::vector<Color> colors{kWhite};

    // Emission: `count` particles in one life span, or in the whole duration when that is shorter.
    float count = 0;
    float duration = 0;  // 0 never ends
    Varied life{1};
    Vec2 offset;
    Vec2 area;  // how far from the emitter a particle may start

    // Flight
    Varied angle{90};  // degrees anticlockwise from the right
    Varied speed;
    Vec2 gravity;
    float drag = 0;
    float sway = 0;

    // Look
    Varied size{16};    // the width at birth
    float grow = 1;     // the factor on it at death
    float spin = 0;     // at most, in degrees a second; a spinning particle starts at any angle
    float flutter = 0;  // turns over like paper, this many times a second
    float opacity = 1;
    float fadeIn = 0.1F;  // shares of the life
    float fadeOut = 0.4F;
    bool additive = false;

    bool grouped = false;
    bool warm = false;  // is in full flow from its first frame

    // Throws std::runtime_error, saying what is wrong.
    static ParticleStyle parse(const Plist& description);
};

}  // namespace engine
