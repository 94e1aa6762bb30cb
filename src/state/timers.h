// Numbered countdowns on the game's own clock, kept in the store so that they run on while the game is closed. A slot
// knows only when it started; its user compares the elapsed time with the slot's duration.
//
// The game's clock counts, at every reading, what quitting and starting again at that moment would count: the wall
// clock less the line, the wall clock's reading that the count has reached, never below 0, and the line then moves on
// to the wall clock. So time the game was closed for counts, and so does a wall clock put right or forward while it
// runs, or stepped on after the machine was paused; a clock set back counts nothing until it is back at the line, which
// a change of time zone neither ends a countdown by nor gives it time. A wall clock set further back than time zones
// lie apart starts the line again from there, and the one left is kept: should the wall clock come back to it, the
// clock was wrong behind, and what the new line counted meanwhile is held up beyond it.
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
