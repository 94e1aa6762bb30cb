// The lollipop kitchen, which makes one batch at a time by the wall clock. A finished batch waits to be collected.
#pragma once

inline constexpr int kLollipopsPerBatch = 5;
inline constexpr int kLollipopSpeedUpHours = 2;

// 0 when the batch is ready, which also ends its countdown.
int lollipopSecondsLeft();
void speedUpLollipops();
// Stores as many of the batch as fit, and starts the next one.
void collectLollipops();
int freeLollipopPlaces();
