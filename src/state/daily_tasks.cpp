/*
 * Keeps the day's tasks in stored values: a counter for each kind, and for each slot the kind it
 * holds and whether it was claimed. A slot's state is worked out on demand from its claimed flag
 * and its kind's counter against the catalogue's target. resetAllDailyChallange clears the
 * counters and drawDailyTasks fills the slots; neither does the other's part.
 */
#include "state/daily_tasks.h"

#include <algorithm>
#include <numeric>
#include <vector>

#include "engine/core/random.h"
#include "state/language.h"
#include "state/stored.h"

using namespace engine;

namespace {

constexpr const char* kSlotKey = "DailyChallenge_%d";
constexpr const char* kClaimedKey = "FirstTimeComplet_%d";
constexpr const char* kDiamondRefreshKey = "isDailyChallangeCollectFromDiamond";

// Indexed by DailyTaskKind, so the rows must keep the order of that enum.
constexpr DailyTask kTasks[kTaskKindCount] = {
    {"KQ_DCIcon1.png", phrase("Serving Challenge"), phrase("Serve 50 customers"), 50},
    {"KQ_DCIcon2.png", phrase("Coin Master"), phrase("Earn 3000 coins"), 3000},
    {"KQ_DCIcon3.png", phrase("Lollipop Lover"), phrase("Use at least 3 Lollipop"), 3},
    {"KQ_DCIcon4.png", phrase("Boosts"), phrase("Use 3 Booster"), 3},
    {"KQ_DCIcon5.png", phrase("Service Star"), phrase("Serve 100 dishes"), 100},
    {"KQ_DCIcon6.png", phrase("Service Master"), phrase("Earn 250 coin in combo"), 250},
    {"KQ_DCIcon7.png", phrase("Shopaholic"), phrase("Spend 5000 coins in kitchen upgrades"), 5000},
    {"KQ_DCIcon8.png", phrase("Service Master"), phrase("Earn 100 coins in tip"), 100},
};

bool isKind(int kind) {
    return kind >= 0 && kind < kTaskKindCount;
}

// Stored keys count from 1: kind 0 lives under DailyChallange_1_Count_.
std::string counterKey(int kind) {
    return format("DailyChallange_%d_Count_", kind + 1);
}

std::vector<int> allKinds() {
    std::vector<int> kinds(kTaskKindCount);
    std::iota(kinds.begin(), kinds.end(), 0);
    return kinds;
}

}  // namespace

const DailyTask& dailyTask(int kind) {
    return kTasks[std::clamp(kind, 0, kTaskKindCount - 1)];
}

void incDailyChallangeValue(int kind, int amount) {
    if (isKind(kind)) addToStored(counterKey(kind), amount);
}

int getDailyChallangeValue(int kind) {
    return isKind(kind) ? storedCount(counterKey(kind)) : 0;
}

void resetAllDailyChallange() {
    saveBool(kDiamondRefreshKey, false);
    for (const int kind : allKinds()) saveInt(counterKey(kind), 0);
}

// A stored number outside the catalogue is pulled to the nearest kind.
int dailyTaskInSlot(int slot) {
    return std::clamp(store().getInt(format(kSlotKey, slot)), 0, kTaskKindCount - 1);
}

TaskState dailyTaskState(int slot) {
    // Asked first, because claiming does not lower the counter. For kind 0, 49 customers give Open
    // and 50 give Complete.
    if (store().getBool(format(kClaimedKey, slot))) return TaskState::Claimed;
    const int kind = dailyTaskInSlot(slot);
    return getDailyChallangeValue(kind) >= dailyTask(kind).target ? TaskState::Complete : TaskState::Open;
}

void markDailyTaskClaimed(int slot) {
    saveBool(format(kClaimedKey, slot), true);
}

bool isDailyChallangeComplete() {
    for (int slot = 0; slot < kDailyTaskSlots; ++slot) {
        if (dailyTaskState(slot) == TaskState::Complete) return true;
    }
    return false;
}

void drawDailyTasks() {
    std::vector<int> kinds = allKinds();
    // Taking the front of a shuffled list gives each slot a different kind.
    shuffle(kinds);
    for (int slot = 0; slot < kDailyTaskSlots; ++slot) {
        saveBool(format(kClaimedKey, slot), false);
        saveInt(format(kSlotKey, slot), kinds[slot]);
    }
}

void replaceDailyTask(int slot) {
    std::vector<int> unused = allKinds();
    // The slot's own kind is removed too, so the replacement differs from it; at least five of the
    // eight kinds remain.
    for (int held = 0; held < kDailyTaskSlots; ++held) std::erase(unused, dailyTaskInSlot(held));
    const int kind = randomPick(unused);
    // Kinds count while no slot holds them, so an old total could complete the new task at once.
    saveInt(counterKey(kind), 0);
    saveInt(format(kSlotKey, slot), kind);
}

bool isDiamondRefreshUsed() {
    return store().getBool(kDiamondRefreshKey);
}

void markDiamondRefreshUsed() {
    saveBool(kDiamondRefreshKey, true);
}
