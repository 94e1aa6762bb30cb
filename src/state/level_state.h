// The shift that is selected or being played. The world map picks it, the restaurant's configuration fills in its
// goals and orders, and the referee, the kitchen and the level screens read them.
#pragma once

#include <array>
#include <span>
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

// The shift being played, which this file owns as well: the restaurant's configuration sets it up through the
// functions below, the second chance raises its limit, and everyone else reads it here.

// The id ranges of the restaurant prepared last.
extern const int& ItemStart;
extern const int& ItemEnd;
extern const int& RecipeStart;
extern const int& RecipeEnd;

void setItemRange(int start, int end);
void setRecipeRange(int start, int end);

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

extern const std::vector<int>& LevelGoalType;
extern const std::vector<int>& LevelGoalValue;

void setLevelGoals(std::vector<int> types, std::vector<int> values);
// Changes the value of an entry that the shift has; does nothing for one it does not have.
void setLevelGoalValue(LevelGoalEntry entry, int value);

// These answer -1 and 0 for an entry that the shift does not have.
int goalKind(LevelGoalEntry entry);
int goalValue(LevelGoalEntry entry);
inline bool hasSpecialGoal() {
    return goalKind(kSpecialGoal) >= 0;
}

// The order script: one to three recipe ids for each customer.
inline constexpr int kScriptedCustomers = 50;
extern const std::array<std::vector<int>, kScriptedCustomers>& CustOrder;

// Empties the script, then writes the first orders into it, as many as it holds.
void setCustOrders(std::span<const std::vector<int>> orders);
void setCustOrder(int customer, std::vector<int> recipes);

// Customer timing in seconds: patience, interval and the base of the first delay.
extern const float& CustWaitTime;
extern const float& NextCustTime;
extern const float& FCustSpawn;

void setCustWaitTime(float seconds);
void setNextCustTime(float seconds);
void setFCustSpawn(float seconds);

// Coins for a dish when the main goal is not coins.
extern const int& Multiplier;
extern const float& TipsMultiper;
extern const float& ComboMultiper;
extern const float& UpgradeMultiper;

void setMultiplier(int coins);
void setTipsMultiper(float factor);
void setComboMultiper(float factor);
void setUpgradeMultiper(float factor);
