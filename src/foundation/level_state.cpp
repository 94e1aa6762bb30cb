#include "foundation/level_state.h"

int goalKind(LevelGoalEntry entry) {
    return entry < std::ssize(LevelGoalType) ? LevelGoalType[entry] : -1;
}

int goalValue(LevelGoalEntry entry) {
    return entry < std::ssize(LevelGoalValue) ? LevelGoalValue[entry] : 0;
}
