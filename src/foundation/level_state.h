// The shift that is selected or being played. The world map picks it, the restaurant's configuration fills in its
// goals and orders, and the referee, the kitchen and the level screens read them.
#pragma once

#include <array>
#include <vector>

inline constexpr int kTruckCount = 46;
inline constexpr int kEventTruck = 1000;
inline constexpr int kShiftsPerLevel = 3;
inline constexpr int kFirstRecipe = 501;

// The selection, which this file owns: everyone reads it here and changes it only through the functions below.
extern const int& RunningTruck;
extern const int& WhichLevel;  // A global level number.
extern const int& WhichSubLevel;
extern const bool& IsHardLevelEnable;
extern const bool& IsExtraShiftEnable;

void selectRunningTruck(int truck);
void selectWhichLevel(int level);
void selectWhichSubLevel(int shift);
void selectHardLevel(bool enable);
void selectExtraShift(bool enable);

inline bool isEventTruck() {
    return RunningTruck >= kEventTruck;
}

// The id ranges of the restaurant prepared last.
inline int ItemStart = -1;
inline int ItemEnd = -1;
inline int RecipeStart = -1;
inline int RecipeEnd = -1;

enum LevelGoalKind : int {
    kGoalCustomers,
    kGoalCoins,
    kGoalNoDustbin,
    kGoalNoLostCustomer,
    kGoalNoBurn,
    kGoalLikes,
    kGoalDishes,
    kGoalTime,
};

// Positions in LevelGoalType and LevelGoalValue. The special goal is optional and has no value.
enum LevelGoalEntry : int { kMainGoal, kLimit, kSpecialGoal };

inline std::vector<int> LevelGoalType;
inline std::vector<int> LevelGoalValue;

// These answer -1 and 0 for an entry that the shift does not have.
int goalKind(LevelGoalEntry entry);
int goalValue(LevelGoalEntry entry);
inline bool hasSpecialGoal() {
    return goalKind(kSpecialGoal) >= 0;
}

// The order script: one to three recipe ids for each customer.
inline std::array<std::vector<int>, 50> CustOrder;

// Customer timing in seconds: patience, interval and the base of the first delay.
inline float CustWaitTime = 24;
inline float NextCustTime = 4.5f;
inline float FCustSpawn = 3;

// Coins for a dish when the main goal is not coins.
inline int Multiplier = 0;
inline float TipsMultiper = 1;
inline float ComboMultiper = 1;
inline float UpgradeMultiper = 1;
