// What the running world map tells its display and the popups over it.
#pragma once

inline constexpr int kNoStation = -1;

// The running map sets these; its display and the popups read them.
// The first key station whose box is closed, as a local level. That is also the index of the box's thumbnail.
extern const int& StationBreak;
// How long the key takes that flies on this visit; 0 when none does.
extern const float& KeyAnimTime;

void setStationBreak(int station);
void setKeyAnimTime(float seconds);

// The thumbnails at which map hints point.
inline constexpr int kIdentityHintThumb = 2034;
inline constexpr int kIdentitySixthThumb = 2035;
