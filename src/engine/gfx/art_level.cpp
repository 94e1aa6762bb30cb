#include "engine/gfx/art_level.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// A float product of two sizes may land a hair above the level it means.
constexpr float kLevelSlack = 1e-3f;

// The steps of 1 / kLevelSteps that a resampled level stands for.
int stepsOf(float level) {
    return static_cast<int>(std::lround(level * kLevelSteps));
}

int sideAtSteps(int side, int steps) {
    return (side * steps + kLevelSteps - 1) / kLevelSteps;
}

}  // namespace

float artLevel(float coverage) {
    if (coverage - kLevelSlack > 0.5f) {
        const float level = std::ceil((coverage - kLevelSlack) * kLevelSteps) / kLevelSteps;
        return level <= kLargestResampledLevel ? level : 1;
    }
    float level = 0.5f;
    while (level / 2 >= kSmallestArtLevel && level / 2 >= coverage - kLevelSlack) level /= 2;
    return level;
}

bool isResampledLevel(float level) {
    return level > 0.5f && level < 1;
}

PixelSize sizeAtLevel(PixelSize full, float level) {
    if (level >= 1) return full;
    if (isResampledLevel(level)) {
        const int steps = stepsOf(level);
        return {sideAtSteps(full.width, steps), sideAtSteps(full.height, steps)};
    }
    PixelSize size{(full.width + 1) / 2, (full.height + 1) / 2};
    for (level *= 2; level < 1; level *= 2) size = {std::max(1, size.width / 2), std::max(1, size.height / 2)};
    return size;
}

float plainCoverage(float pixelsPerPoint, float artPixelsPerPoint) {
    return pixelsPerPoint / artPixelsPerPoint;
}

}  // namespace engine
