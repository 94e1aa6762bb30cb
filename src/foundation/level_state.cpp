/*
 * Keeps the selection in one private struct, which the rest of the game reads through const
 * references and changes through the select functions; each sets one field and leaves the others
 * as they were.
 */
#include "foundation/level_state.h"

namespace {

struct Selection {
    int truck = 1;
    int level = 1;
    int shift = 1;
    bool hard = false;
    bool extra = false;
};

Selection selection;

}  // namespace

const int& RunningTruck = selection.truck;
const int& WhichLevel = selection.level;
const int& WhichSubLevel = selection.shift;
const bool& IsHardLevelEnable = selection.hard;
const bool& IsExtraShiftEnable = selection.extra;

void selectRunningTruck(int truck) {
    selection.truck = truck;
}

void selectWhichLevel(int level) {
    selection.level = level;
}

void selectWhichSubLevel(int shift) {
    selection.shift = shift;
}

void selectHardLevel(bool enable) {
    selection.hard = enable;
}

void selectExtraShift(bool enable) {
    selection.extra = enable;
}

int goalKind(LevelGoalEntry entry) {
    // With two entries in the list, asking for kSpecialGoal, which is 2, fails 2 < 2 and gives -1,
    // so hasSpecialGoal() is false.
    return entry < std::ssize(LevelGoalType) ? LevelGoalType[entry] : -1;
}

int goalValue(LevelGoalEntry entry) {
    return entry < std::ssize(LevelGoalValue) ? LevelGoalValue[entry] : 0;
}
