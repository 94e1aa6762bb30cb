// What the running world map tells its display and the popups over it.
#pragma once

inline constexpr int kNoStation = -1;

// The first key station whose box is closed, as a local level. That is also the index of the box's thumbnail.
inline int StationBreak = kNoStation;
// How long the key takes that flies on this visit; 0 when none does.
inline float KeyAnimTime = 0;

// The thumbnails at which map hints point.
inline constexpr int kIdentityHintThumb = 2034;
inline constexpr int kIdentitySixthThumb = 2035;
