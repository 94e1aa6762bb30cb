/*
 * Keeps one result in private storage, which other code reads through a const reference.
 */
#include "level/referee/level_result.h"

namespace {

LevelResult result;

}  // namespace

const LevelResult& LastLevelResult = result;

void recordLevelResult(const LevelResult& recorded) {
    result = recorded;
}

void clearLevelResult() {
    result.goalArchieved = 0;
    result.maxCombo = 1;
    result.comboCoin = 0;
}
