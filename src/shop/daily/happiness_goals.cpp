/*
 * Draws three goals from a table of eight and keeps each slot's goal, as its index in the table,
 * and its done flag in the store. Every reader goes back to the store, so nothing here holds state
 * in memory.
 */
#include "shop/daily/happiness_goals.h"

#include <algorithm>
#include <array>
#include <numeric>

#include "engine/core/random.h"
#include "state/language.h"
#include "state/stored.h"

using namespace engine;

namespace {

constexpr const char* kSlotKey = "HappinessGoal_%d";
constexpr const char* kDoneKey = "HappinessGoalFirstTimeComplet_%d";

// A slot stores a position in this table, so reordering or removing rows changes what a saved draw
// shows.
constexpr HappinessGoal kGoals[] = {
    {"KQ_HG_Icon_1.png", phrase("Breathe deeply for 30 seconds"), 30},
    {"KQ_HG_Icon_2.png", phrase("Think 3 things you're grateful for"), 10},
    {"KQ_HG_Icon_3.png", phrase("Laugh for 10 seconds"), 10},
    {"KQ_HG_Icon_4.png", phrase("Think about 3 of your close friends"), 15},
    {"KQ_HG_Icon_5.png", phrase("Think about your parents"), 15},
    {"KQ_HG_Icon_6.png", phrase("Think about your favourite food"), 10},
    {"KQ_HG_Icon_7.png", phrase("Think about your loved ones"), 10},
    {"KQ_HG_Icon_8.png", phrase("Name 2 things that motivates you"), 15},
};
constexpr int kGoalCount = std::size(kGoals);

}  // namespace

void CreateNewHappinessGoal() {
    std::array<int, kGoalCount> kinds{};
    std::iota(kinds.begin(), kinds.end(), 0);
    // Shuffling all the indices and taking the first three keeps the slots different, which three
    // separate random picks would not.
    shuffle(kinds);
    for (int slot = 0; slot < kHappinessSlots; ++slot) {
        saveBool(format(kDoneKey, slot), false);
        saveInt(format(kSlotKey, slot), kinds[slot]);
    }
}

const HappinessGoal& happinessGoalInSlot(int slot) {
    // Clamped to the table: a stored 9 reads as 7, the last goal.
    return kGoals[std::clamp(store().getInt(format(kSlotKey, slot)), 0, kGoalCount - 1)];
}

bool isHappinessGoalDone(int slot) {
    return store().getBool(format(kDoneKey, slot));
}

void markHappinessGoalDone(int slot) {
    saveBool(format(kDoneKey, slot), true);
}

bool isHappinessGoalAvailable() {
    for (int slot = 0; slot < kHappinessSlots; ++slot) {
        if (!isHappinessGoalDone(slot)) return true;
    }
    return false;
}
