// Numbered countdowns on the wall clock, kept in the store so that they run on while the game is closed. A slot knows
// only when it started; its user compares the elapsed time with the slot's duration. Setting the clock back, as a
// change of time zone does, neither ends a countdown nor gives it time back: what had run before still counts.
#pragma once

enum TimerSlot : int {
    kTimerUnlimitedHearts = 1,
    kTimerHeartRefill,
    kTimerSpinWheel,
    kTimerFreeLollipop,
    kTimerLongUnlimitedHearts,
    kTimerDailyUnlimitedHearts,
    kTimerTeam,
    kTimerTournament,
    kTimerBlossomPlant,
    kTimerRollDice,
    kTimerMarket,
    kTimerBuildUp,
    kTimerSignatureDish,
};

inline constexpr TimerSlot kUnlimitedHeartTimers[] = {kTimerUnlimitedHearts, kTimerLongUnlimitedHearts,
                                                      kTimerDailyUnlimitedHearts};

// Starts the slot now.
void SaveTimeCommon(int slot);
// Starts it as if that many seconds had passed already.
void startTimerAgo(int slot, int seconds);
// Seconds since the slot's last start, also when it is stopped, never negative.
double getSavedTimeCommon(int slot);
void setTimerStatus(int slot, bool running);
bool getTimerStatus(int slot);

// The slot's full length in seconds, and what is left of it (0 when over or stopped).
int timerDuration(int slot);
int timerSecondsLeft(int slot);

bool hasUnlimitedHearts();
// Credits the hearts that are due. Returns the seconds until the next one, 0 when the stock is full.
float InitEnergyTimer();
