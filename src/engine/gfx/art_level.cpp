#include "engine/gfx/art_level.h"

namespace engine {
namespace {

// A float product of two sizes may land a hair above the level it means.
constexpr float kLevelSlack = 1e-3f;

}  // namespace

float artLevel(float coverage) {
    float level = 1;
    while (level / 2 >= kSmallestArtLevel && level / 2 >= coverage - kLevelSlack) level /= 2;
    return level;
}

float plainCoverage(float pixelsPerPoint, float artPixelsPerPoint) {
    return pixelsPerPoint / artPixelsPerPoint;
}

}  // namespace engine
