// What a shift of the selected level earns, and the booking of a won one.
#pragma once

// Won shifts since the game was started.
inline int PlayedLevelCounter = 0;

// `shift` counts from 1.
int diamondsForShift(int shift);
bool shiftEarnsKey(int shift);

// Raises the progress, and the counters that the loading overlay paces itself by.
void countWonShift();
// The same with the shift's rewards. The coins and diamonds follow after `creditDelay`, whatever happens meanwhile.
void bookWonShift(float creditDelay);
// The shift's coins, with their daily task; the double coin video pays them again.
void bookShiftCoins(float creditDelay);
// Uploads the progress and the leaderboard record; nothing while signed out.
void publishProgress();
