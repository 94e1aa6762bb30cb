#include "events/mini_game/mini_game_progress.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/clock.h"
#include "state/stored.h"
#include "state/timers.h"

using namespace engine;

namespace {

constexpr const char* kLevelKey = "MiniGame_RunningLevels";
constexpr const char* kGiftsKey = "MiniGame_CompleteRewardLevels";
constexpr const char* kCooldownStartKey = "MiniGame_Video_StartTimeSeconds";
constexpr const char* kCooldownLengthKey = "MiniGame_Video_TotalSeconds";
// The cooldown's start on the game's own clock. The time of day beside it is what older games went by, which took a
// cooldown across midnight for one long over and counted a wall clock set back as time gone; a cooldown that an older
// game started has no moment, and goes by the time of day.
constexpr const char* kCooldownMomentKey = "MiniGame_Video_StartMoment";

constexpr int kCooldownSeconds = 2 * kSecondsPerHour;
constexpr std::array<int, MiniGameTotalLevels> kCustomers{25, 27, 28, 30, 31, 33, 34, 36, 37, 39, 40, 42, 43, 45, 46};

int secondOfDay() {
    const DateTime time = localTime();
    return time.hour * kSecondsPerHour + time.minute * kSecondsPerMinute + time.second;
}

struct Play {
    int level = 1;
    int served = 0;
    bool hint = false;
};

Play play;

}  // namespace

const int& MiniGameCurrentLevel = play.level;
const int& MiniGameServedCharacter = play.served;
const bool& isMiniGameHintRunning = play.hint;

void resetMiniGameServed() {
    play.served = 0;
}

void countMiniGameServed() {
    ++play.served;
}

void setMiniGameHintRunning(bool running) {
    play.hint = running;
}

int MiniGameLevelCharacters(int level) {
    return kCustomers.at(level - 1);
}

int miniGamePrice(int level) {
    return 30 + 5 * level;
}

void prepareMiniGameLevel() {
    if (!store().getBool("MiniGame_Reset")) {
        saveBool("MiniGame_Reset", true);
        saveInt(kLevelKey, 1);
        saveInt(kGiftsKey, 0);
        saveBool("MiniGamePlayedOnceFree", false);
    }
    play.level = getMiniGameRunningLevel();
    play.served = 0;
}

int getMiniGameRunningLevel() {
    return std::clamp(store().getInt(kLevelKey), 1, MiniGameTotalLevels);
}

void INCMiniGameLevel() {
    saveInt(kLevelKey, std::min(getMiniGameRunningLevel() + 1, MiniGameTotalLevels));
}

int getCompleteRewardLevel() {
    return storedCount(kGiftsKey);
}

void INCCompleteRewardLevel() {
    addToStored(kGiftsKey, 1);
}

void startMiniGameVideoCooldown() {
    store().setInt64(kCooldownMomentKey, gameClock());
    saveInt(kCooldownStartKey, secondOfDay());
    saveInt(kCooldownLengthKey, kCooldownSeconds);
}

int miniGameVideoSecondsLeft() {
    const int length = storedCount(kCooldownLengthKey, kCooldownSeconds);
    if (length <= 0) return 0;
    const Timestamp start = store().getInt64(kCooldownMomentKey);
    const Timestamp spent = start > 0 ? std::max<Timestamp>(gameClock() - start, 0)
                                      : std::abs(secondOfDay() - storedCount(kCooldownStartKey, kSecondsPerDay));
    const int left = static_cast<int>(std::clamp<Timestamp>(length - spent, 0, length));
    if (left <= 0) saveInt(kCooldownLengthKey, 0);
    return std::max(left, 0);
}
