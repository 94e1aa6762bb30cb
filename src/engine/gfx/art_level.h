// How large a texture is made: no larger than the screen shows its pictures, so that pictures drawn small, or a window
// smaller than the art, cost only the pixels they show.
#pragma once

namespace engine {

// The smallest share of its full size that a texture is made at.
inline constexpr float kSmallestArtLevel = 1.0f / 8;
// A picture drawn up to this much larger than its texture was made for (a button's press, a pop) is served as it is
// for the moment it lasts; one drawn larger still has its texture made again, larger.
inline constexpr float kBriefZoom = 1.25f;
// Drawn smaller than this share of its texture, a picture needs a mipmap to stay smooth. Above it the sampler, which
// leans to the larger level, would read the full one anyway.
inline constexpr float kMipmapBelow = 0.46f;

// The share of its full size that a texture is made at, when a texel of the full size covers `coverage` screen pixels
// at most: a half, a quarter or an eighth, each an exact mean of two by two pixels of the one before, and never less
// than the screen shows.
float artLevel(float coverage);

// The screen pixels that a full-size texel covers at a zoom of one: what a window of `pixelsPerPoint` needs of art
// made at `artPixelsPerPoint`.
float plainCoverage(float pixelsPerPoint, float artPixelsPerPoint);

}  // namespace engine
