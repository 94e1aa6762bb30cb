// The mini game's path of fifteen levels with five gifts, and the wait between two plays that a video pays for.
#pragma once

#include <array>

inline constexpr int MiniGameTotalLevels = 15;
// The levels whose win earns the gifts.
inline constexpr std::array MiniGameWinRatio{1, 3, 6, 10, 15};
inline constexpr int kMiniGameGifts = MiniGameWinRatio.size();

// The level being played or offered, and the customers served in it. The functions below change them.
extern const int& MiniGameCurrentLevel;
extern const int& MiniGameServedCharacter;
// The next play begins with the talking tutorial.
extern const bool& isMiniGameHintRunning;

void resetMiniGameServed();
void countMiniGameServed();
void setMiniGameHintRunning(bool running);

// A level's customers, and its price in diamonds.
int MiniGameLevelCharacters(int level);
int miniGamePrice(int level);

// Starts the path the first time, and makes the running level the current one.
void prepareMiniGameLevel();
int getMiniGameRunningLevel();
void INCMiniGameLevel();
// How many gifts were granted.
int getCompleteRewardLevel();
void INCCompleteRewardLevel();

// The wait is measured by the time of day, so midnight ends it.
void startMiniGameVideoCooldown();
// 0 when a video may be watched.
int miniGameVideoSecondsLeft();
