// How large a texture is made: no larger than the screen shows its pictures, so that pictures drawn small, or a window
// smaller than the art, cost only the pixels they show.
#pragma once

#include "engine/gfx/image.h"

namespace engine {

// The smallest share of its full size that a texture is made at.
inline constexpr float kSmallestArtLevel = 1.0f / 8;
// Above a half, levels go in steps of this share, so that a window a few pixels larger or smaller makes nothing again,
// and a texture is never more than a step larger than the screen shows it.
inline constexpr int kLevelSteps = 16;
// Above this level the art is made whole: resampling a large picture costs more time in building a scene than the
// third of its pixels or less that it would save is worth. A 1920x1080 window, which shows the art at 0.84, keeps it
// whole; a 1280x720 one makes it at 0.5625.
inline constexpr float kLargestResampledLevel = 0.75f;
// A picture drawn up to this much larger than its texture was made for (a button's press, a pop) is served as it is
// for the moment it lasts; one drawn larger still has its texture made again, larger.
inline constexpr float kBriefZoom = 1.25f;
// Drawn smaller than this share of its texture, a picture needs a mipmap to stay smooth. Above it the sampler, which
// leans to the larger level, would read the full one anyway.
inline constexpr float kMipmapBelow = 0.46f;

// The share of its full size that a texture is made at, when a texel of the full size covers `coverage` screen pixels
// at most, and never less than the screen shows. Up to a half, that is a half, a quarter or an eighth, each an exact
// mean of two by two pixels of the one before; above it, the next step of 1 / kLevelSteps, resampled, up to
// kLargestResampledLevel; above that, one.
float artLevel(float coverage);

// Whether a level lies between the halves and the full size, and so is resampled rather than halved.
bool isResampledLevel(float level);

// The size of art of `full` size made at `level`, as `Texture::load` makes it: a half rounds up, each level below it
// halves that rounding down, and a resampled level rounds up, so that no side is smaller than the level asks.
PixelSize sizeAtLevel(PixelSize full, float level);

// The screen pixels that a full-size texel covers at a zoom of one: what a window of `pixelsPerPoint` needs of art
// made at `artPixelsPerPoint`.
float plainCoverage(float pixelsPerPoint, float artPixelsPerPoint);

}  // namespace engine
