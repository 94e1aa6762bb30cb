// The day's three tasks: the catalogue, the counters that the game feeds, and the slots. Every kind counts all the
// time, whether or not a slot holds it.
#pragma once

enum DailyTaskKind : int {
    kTaskServeCustomers,
    kTaskEarnCoins,
    kTaskUseLollipops,
    kTaskUseBoosters,
    kTaskServeDishes,
    kTaskEarnComboCoins,
    kTaskSpendOnUpgrades,
    kTaskEarnTips,
    kTaskKindCount,
};

inline constexpr int kDailyTaskSlots = 3;
inline constexpr int kDailyTaskCoins = 100;
inline constexpr int kTaskRefreshDiamonds = 5;

struct DailyTask {
    const char* icon;
    const char* title;
    const char* text;
    int target;
};

const DailyTask& dailyTask(int kind);

// Counters. A number that is no kind reads as 0 and counts nothing.
void incDailyChallangeValue(int kind, int amount);
int getDailyChallangeValue(int kind);
// Clears the counters, and allows a refresh for diamonds again.
void resetAllDailyChallange();

// Slots.
enum class TaskState { Open, Complete, Claimed };

int dailyTaskInSlot(int slot);
TaskState dailyTaskState(int slot);
void markDailyTaskClaimed(int slot);
// Whether a finished task waits for its reward to be claimed.
bool isDailyChallangeComplete();
// Three different kinds, none of them claimed.
void drawDailyTasks();
// Swaps the slot's task for a kind that no slot holds, starting from nothing.
void replaceDailyTask(int slot);

// One refresh a day can be had for diamonds; the others take a video.
bool isDiamondRefreshUsed();
void markDiamondRefreshUsed();
