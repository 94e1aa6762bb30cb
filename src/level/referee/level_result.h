// How the last level ended. The referee records it when play stops, and the end screens read it here.
// Nothing of it is stored.
#pragma once

enum FailReason : int { kFailOutOfTime, kFailOutOfCustomers, kFailSpecialGoal };

struct LevelResult {
    int goalArchieved = 0;
    int maxCombo = 1;
    int comboCoin = 0;
    int earnCoin = 0;  // Combo coins included.
    int failReason = kFailOutOfTime;
};

// The result, which this file owns: everyone reads it here and changes it only through the functions below.
extern const LevelResult& LastLevelResult;

void recordLevelResult(const LevelResult& result);
// Before each level. The earned coins and the fail reason keep their values.
void clearLevelResult();
