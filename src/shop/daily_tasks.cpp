/*
 * Counts progress per kind of task and checks it against the targets of the kinds in today's
 * slots. A counter grows whether or not a slot holds its kind.
 */
#include "shop/daily_tasks.h"

#include <algorithm>

#include "foundation/language.h"
#include "foundation/stored.h"

using namespace engine;

namespace {

// Rows follow the order of DailyTaskKind, which indexes them.
constexpr DailyTask kTasks[kTaskKindCount] = {
    {"KQ_DCIcon1.png", phrase("Serve 50 customers"), 50},
    {"KQ_DCIcon2.png", phrase("Earn 3000 coins"), 3000},
    {"KQ_DCIcon3.png", phrase("Use at least 3 Lollipop"), 3},
    {"KQ_DCIcon4.png", phrase("Use 3 Booster"), 3},
    {"KQ_DCIcon5.png", phrase("Serve 100 dishes"), 100},
    {"KQ_DCIcon6.png", phrase("Earn 250 coin in combo"), 250},
    {"KQ_DCIcon7.png", phrase("Spend 5000 coins in kitchen upgrades"), 5000},
    {"KQ_DCIcon8.png", phrase("Earn 100 coins in tip"), 100},
};

std::string counterKey(int kind) {
    // Keys count from 1: kTaskEarnCoins, kind 1, is stored under DailyChallange_2_Count_. The slot
    // keys use the slot as it is.
    return format("DailyChallange_%d_Count_", kind + 1);
}

}  // namespace

const DailyTask& dailyTask(int kind) {
    return kTasks[std::clamp(kind, 0, kTaskKindCount - 1)];
}

int dailyTaskInSlot(int slot) {
    return store().getInt(format("DailyChallenge_%d", slot));
}

void incDailyChallangeValue(int kind, int amount) {
    addToStored(counterKey(kind), amount);
}

int getDailyChallangeValue(int kind) {
    return store().getInt(counterKey(kind));
}

bool isDailyChallangeComplete() {
    for (int slot = 0; slot < kDailyTaskSlots; ++slot) {
        const int kind = dailyTaskInSlot(slot);
        // The claim belongs to the slot, the counter to the kind. With 3000 coins earned,
        // kTaskEarnCoins meets its target of 3000 exactly and counts as finished.
        const bool isClaimed = store().getBool(format("FirstTimeComplet_%d", slot));
        if (!isClaimed && getDailyChallangeValue(kind) >= dailyTask(kind).target) return true;
    }
    return false;
}
