/*
 * Holds two private records, the selection made on the map and the shift set up from it, and
 * exposes their fields as constant references. A setter's change is therefore seen at once by all
 * readers. The two are independent: selecting another truck, level or shift leaves the old goals,
 * orders and ranges in place until a configuration writes new ones.
 */
#include "state/level_state.h"

#include <algorithm>

namespace {

struct Selection {
    int truck = 1;
    int level = 1;
    int shift = 1;
    bool hard = false;
    bool extra = false;
};

Selection selection;

struct RunningShift {
    // The ranges read -1 until a restaurant has been prepared.
    int itemStart = -1;
    int itemEnd = -1;
    int recipeStart = -1;
    int recipeEnd = -1;
    std::vector<int> goalTypes;
    std::vector<int> goalValues;
    std::array<std::vector<int>, kScriptedCustomers> orders;
    float patience = 24;
    float interval = 4.5f;
    float firstDelay = 3;
    int dishCoins = 0;
    float tips = 1;
    float combo = 1;
    float upgradePrice = 1;
};

RunningShift shift;

}  // namespace

// Bound to the fields themselves, not to copies, so the records must stay the same objects for the
// whole run.
const int& RunningTruck = selection.truck;
const int& WhichLevel = selection.level;
const int& WhichSubLevel = selection.shift;
const bool& IsHardLevelEnable = selection.hard;
const bool& IsExtraShiftEnable = selection.extra;

const int& ItemStart = shift.itemStart;
const int& ItemEnd = shift.itemEnd;
const int& RecipeStart = shift.recipeStart;
const int& RecipeEnd = shift.recipeEnd;
const std::vector<int>& LevelGoalType = shift.goalTypes;
const std::vector<int>& LevelGoalValue = shift.goalValues;
const std::array<std::vector<int>, kScriptedCustomers>& CustOrder = shift.orders;
const float& CustWaitTime = shift.patience;
const float& NextCustTime = shift.interval;
const float& FCustSpawn = shift.firstDelay;
const int& Multiplier = shift.dishCoins;
const float& TipsMultiper = shift.tips;
const float& ComboMultiper = shift.combo;
const float& UpgradeMultiper = shift.upgradePrice;

void selectRunningTruck(int truck) {
    selection.truck = truck;
}

void selectWhichLevel(int level) {
    selection.level = level;
}

void selectWhichSubLevel(int shift) {
    // The parameter hides the file's own `shift` record here.
    selection.shift = shift;
}

void selectHardLevel(bool enable) {
    selection.hard = enable;
}

void selectExtraShift(bool enable) {
    selection.extra = enable;
}

int goalKind(LevelGoalEntry entry) {
    return entry < std::ssize(LevelGoalType) ? LevelGoalType[entry] : -1;
}

int goalValue(LevelGoalEntry entry) {
    // The two lists may differ in length. With types {1, 7, 2} and values {3000, 90}, the special
    // goal has kind 2 and value 0.
    return entry < std::ssize(LevelGoalValue) ? LevelGoalValue[entry] : 0;
}

// Both ends are included: loops over the range run up to and including `end`.
void setItemRange(int start, int end) {
    shift.itemStart = start;
    shift.itemEnd = end;
}

void setRecipeRange(int start, int end) {
    shift.recipeStart = start;
    shift.recipeEnd = end;
}

void setLevelGoals(std::vector<int> types, std::vector<int> values) {
    shift.goalTypes = std::move(types);
    shift.goalValues = std::move(values);
}

void setLevelGoalValue(LevelGoalEntry entry, int value) {
    if (entry < std::ssize(shift.goalValues)) shift.goalValues[entry] = value;
}

void setCustOrders(std::span<const std::vector<int>> orders) {
    // Without this, a shorter script would keep the previous shift's later customers. Three orders
    // leave the other 47 empty, and of 60 only the first 50 are copied.
    shift.orders.fill({});
    std::copy_n(orders.begin(), std::min(orders.size(), shift.orders.size()), shift.orders.begin());
}

void setCustOrder(int customer, std::vector<int> recipes) {
    // A customer number outside 0 to 49 makes at() throw std::out_of_range.
    shift.orders.at(customer) = std::move(recipes);
}

void setCustWaitTime(float seconds) {
    shift.patience = seconds;
}

void setNextCustTime(float seconds) {
    shift.interval = seconds;
}

void setFCustSpawn(float seconds) {
    shift.firstDelay = seconds;
}

void setMultiplier(int coins) {
    shift.dishCoins = coins;
}

void setTipsMultiper(float factor) {
    shift.tips = factor;
}

void setComboMultiper(float factor) {
    shift.combo = factor;
}

void setUpgradeMultiper(float factor) {
    // getUpgradePriceOfItem sets this anew for each price, so it holds the factor of the
    // restaurant priced last.
    shift.upgradePrice = factor;
}
