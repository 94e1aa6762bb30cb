// What a shift of the selected level earns, and the booking of a won one.
#pragma once

// Won shifts since the game was started; the booking counts them.
extern const int& PlayedLevelCounter;

// `shift` counts from 1.
int diamondsForShift(int shift);
bool shiftEarnsKey(int shift);

// Raises the progress, and the counters that the loading overlay paces itself by.
void countWonShift();
// The same with the shift's rewards, credited at once; the wallet's displays count the coins and diamonds
// `shownAfter` seconds later, when their flight lands.
void bookWonShift(float shownAfter);
// The shift's coins, with their daily task; the double coin video pays them again.
void bookShiftCoins(float shownAfter);
// Uploads the progress and the leaderboard record; nothing while signed out.
void publishProgress();
