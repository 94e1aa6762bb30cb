// The daily tasks' counters, which play and purchases feed.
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

struct DailyTask {
    const char* icon;
    const char* text;
    int target;
};

const DailyTask& dailyTask(int kind);
// The kind that one of today's slots holds.
int dailyTaskInSlot(int slot);

void incDailyChallangeValue(int kind, int amount);
int getDailyChallangeValue(int kind);
// Whether a finished task waits for its reward to be claimed.
bool isDailyChallangeComplete();
