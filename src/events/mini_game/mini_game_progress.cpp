#include "events/mini_game/mini_game_progress.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/clock.h"
#include "state/stored.h"

using namespace engine;

namespace {

constexpr const char* kLevelKey = "MiniGame_RunningLevels";
constexpr const char* kGiftsKey = "MiniGame_CompleteRewardLevels";
constexpr const char* kCooldownStartKey = "MiniGame_Video_StartTimeSeconds";
constexpr const char* kCooldownLengthKey = "MiniGame_Video_TotalSeconds";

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
    saveInt(kCooldownStartKey, secondOfDay());
    saveInt(kCooldownLengthKey, kCooldownSeconds);
}

int miniGameVideoSecondsLeft() {
    const int length = storedCount(kCooldownLengthKey, kCooldownSeconds);
    if (length <= 0) return 0;
    const int left = length - std::abs(secondOfDay() - storedCount(kCooldownStartKey, kSecondsPerDay));
    if (left <= 0) saveInt(kCooldownLengthKey, 0);
    return std::max(left, 0);
}
