// Numbered countdowns on the game's own clock, kept in the store so that they run on while the game is closed. A slot
// knows only when it started; its user compares the elapsed time with the slot's duration.
//
// The game's clock moves with the time that really passes while the game runs, and otherwise as far as the wall clock
// reads beyond the furthest it has read. So a clock set back, as a change of time zone does, neither ends a countdown
// nor gives it time back, and setting it forward again to where it was takes nothing off either. A wall clock set
// further back than time zones lie apart is followed from there, so that one set far ahead by mistake and then put
// right holds nothing up; should it come back to where it was, only what lies beyond that counts.
#pragma once

#include "engine/core/clock.h"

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

// Never goes back. Reading it is what moves it on.
engine::Timestamp gameClock();
// Stores this run's last reading, which a reading that only moves the clock on along its line leaves unstored: for the
// end of a run, so that the next start finds the wall clock behind where this one left it, if it is.
void storeGameClock();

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
// Stamps the slot with that moment and leaves its start as it is.
void stampTimer(int slot, engine::Timestamp moment);
