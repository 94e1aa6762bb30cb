/*
 * Keeps the player's progress in the store under keys made from the restaurant, level and item
 * numbers, and converts between two ways of counting levels. A local level starts at 1 in its
 * restaurant; a global one runs on through the restaurants in order. levelsBefore is the bridge
 * between them, and the start levels, the reach and the key totals all rest on it. The key count
 * follows the same sums, with one key for each level. Setters write through to the store at once,
 * so nothing is cached here.
 */
#include "foundation/progress.h"

#include <algorithm>
#include <array>

#include "foundation/dispatch.h"
#include "foundation/stored.h"

using namespace engine;

namespace {

// Changing one entry renumbers the global levels of the restaurants after it, while global levels
// already in the store stay as they were.
constexpr std::array<int, kTruckCount> kLevelCounts{
    10, 20, 30, 30, 30, 40, 40, 30, 30, 30,  // 1-10
    30, 30, 40, 30, 40, 40, 30, 30, 30, 30,  // 11-20
    30, 30, 40, 30, 30, 30, 30, 30, 30, 30,  // 21-30
    30, 30, 30, 30, 30, 30, 40, 40, 40, 40,  // 31-40
    40, 40, 40, 40, 40, 40,
};
constexpr int kEventLevelCount = 40;
constexpr int kTrucksWithTheGame = 2;
constexpr int kLastKitchenItem = 50;
constexpr int kMostShiftsCounted = 1000;  // Extra shifts count on past the third.

constexpr const char* kStatusKey = "HsetTruckStatus_%d";
constexpr const char* kLevelCountKey = "TruckLevels_%d";
constexpr const char* kShiftsKey = "TruckSubLevels_%d_%d";
constexpr const char* kKeyStateKey = "TruckLevelKeyAnim_%d_%d";
constexpr const char* kReachKey = "HsetReachLevel_%d";
constexpr const char* kUnlockKey = "Item_%d_%d_Unlock_At";
constexpr const char* kItemLevelKey = "ItemLevel_%d_%d";
constexpr const char* kUpgradeAtKey = "Item_%d_%d_Upgrade_At_%d";

// For restaurant 4 this is 10 + 20 + 30 = 60, so its first global level is 61. Numbers of 1 or
// less give 0, and those past the last restaurant count as the last.
int levelsBefore(int truck) {
    int sum = 0;
    for (int i = 0; i < std::min(truck, kTruckCount) - 1; ++i) sum += kLevelCounts[i];
    return sum;
}

std::vector<int> forEachTruck(int (*value)(int truck)) {
    std::vector<int> values;
    for (int truck = 1; truck <= kTruckCount; ++truck) values.push_back(value(truck));
    return values;
}

// 0 when none is open.
int furthestOpenTruck() {
    // Searching from the end means gaps do not matter: with 1, 2 and 5 open the answer is 5.
    for (int truck = kTruckCount; truck > 0; --truck) {
        if (getTruckStatus(truck) == kTruckOpen) return truck;
    }
    return 0;
}

}  // namespace

// In these three lists element truck - 1 belongs to the restaurant. They are filled while the
// program starts, so static initializers in other source files must not read them.
const std::vector<int> TruckSequence = forEachTruck([](int truck) { return truck; });
const std::vector<int> TruckStartLevelNum = forEachTruck([](int truck) { return levelsBefore(truck) + 1; });
const std::vector<int> TruckNumberDownloadable =
    forEachTruck([](int truck) { return truck > kTrucksWithTheGame ? 1 : 0; });

void setTruckStatus(int truck, int status) {
    saveInt(format(kStatusKey, truck), status);
}

int getTruckStatus(int truck) {
    return store().getInt(format(kStatusKey, truck));
}

void setTruckLevels(int truck, int count) {
    saveInt(format(kLevelCountKey, truck), count);
}

int getTruckLevels(int truck) {
    return store().getInt(format(kLevelCountKey, truck));
}

int shippedLevelCount(int truck) {
    if (truck == kEventTruck) return kEventLevelCount;
    return truck >= 1 && truck <= kTruckCount ? kLevelCounts[truck - 1] : 0;
}

// Numbers outside the catalog share index 0 with the first restaurant, so the result is a usable
// index but does not prove that the number was valid.
int getTruckIndex(int truck) {
    return truck >= 1 && truck <= kTruckCount ? truck - 1 : 0;
}

// The event counts its levels on its own, so its local and global numbers are the same.
int getLevelNumPref(int truck) {
    return truck >= kEventTruck ? 0 : levelsBefore(truck);
}

// Global level 65 in restaurant 4 is local level 5.
int runningLocalLevel() {
    return WhichLevel - getLevelNumPref(RunningTruck);
}

void setTruckSubLevel(int truck, int level, int shiftsPlayed) {
    saveInt(format(kShiftsKey, truck, level), shiftsPlayed);
}

int getTruckSubLevel(int truck, int level) {
    return storedCount(format(kShiftsKey, truck, level), kMostShiftsCounted);
}

void setLevelKeyAnim(int truck, int level, int keyState) {
    saveInt(format(kKeyStateKey, truck, level), keyState);
}

int getLevelKeyAnim(int truck, int level) {
    return storedCount(format(kKeyStateKey, truck, level), kKeyCollected);
}

// A lower level does not take progress back, and the stored level count is the ceiling: with 12 of
// 20 reached, 8 keeps 12 and 25 gives 20. setTruckLevels must therefore come first, as a count of
// 0 would cut the reach to 0.
void setReachLevel(int truck, int level) {
    saveInt(format(kReachKey, truck), std::min(std::max(level, getReachLevelLocal(truck)), getTruckLevels(truck)));
}

int getReachLevelLocal(int truck) {
    return storedCount(format(kReachKey, truck), shippedLevelCount(truck));
}

int getReachLevel(int truck) {
    return getReachLevelLocal(truck) + getLevelNumPref(truck);
}

int getReachTruck() {
    return std::max(furthestOpenTruck(), 1);
}

int getReachLevelGlobal() {
    const int truck = furthestOpenTruck();
    return truck > 0 ? getReachLevel(truck) : 1;
}

int getTruckCollectedKeys(int truck) {
    int keys = 0;
    for (int level = getTruckLevels(truck); level > 0; --level) {
        // A key that is earned but not yet collected does not count.
        if (getLevelKeyAnim(truck, level) > kKeyEarned) ++keys;
    }
    return keys;
}

// Only the furthest open restaurant's keys are really counted; the earlier ones are taken as
// complete. With 7 keys in restaurant 3 the result is 7 + 30 = 37.
int getAllCollectedKeys() {
    const int truck = furthestOpenTruck();
    return truck > 0 ? getTruckCollectedKeys(truck) + getLevelNumPref(truck) : 0;
}

// As many keys as there are levels before it, so restaurant 4 asks for 60. This uses the same
// scale as getAllCollectedKeys; change both together.
int getRequiredKeyToUnlockTruck(int truck) {
    return getLevelNumPref(truck);
}

int getTotalKeys() {
    return getLevelNumPref(kTruckCount) + shippedLevelCount(kTruckCount);
}

void setItemUnlockLevel(int truck, int item, int globalLevel) {
    saveInt(format(kUnlockKey, truck, item), globalLevel);
}

// Upgrade 1 opens at the stored level and each later one three levels further on: from 12, upgrade
// 3 opens at 18.
int getItemUnlockLevel(int truck, int item, int upgrade) {
    constexpr int kLevelsBetweenUpgrades = 3;
    return store().getInt(format(kUnlockKey, truck, item)) + kLevelsBetweenUpgrades * (upgrade - 1);
}

void setItemLevel(int truck, int item, int level) {
    saveInt(format(kItemLevelKey, truck, item), level);
}

// Reading also repairs: a level above the number of upgrade prices is written back as that number,
// so a stored 5 with three prices becomes 3. An empty price list gives no ceiling and leaves the
// level alone. Items past kLastKitchenItem are not checked.
int getItemLevel(int truck, int item) {
    const int level = store().getInt(format(kItemLevelKey, truck, item));
    if (item > kLastKitchenItem || level <= 1) return level;

    const int top = static_cast<int>(CMNGetItemDetails(item, truck).upgradePrice.size());
    if (top == 0 || level <= top) return level;
    setItemLevel(truck, item, top);
    return top;
}

void setItemUpgradeLevel(int truck, int item, int first, int second, int third, int levelBase) {
    int upgrade = 0;
    for (const int level : {first, second, third}) {
        // The upgrades are stored under the numbers 1 to 3. With a base of 60, a first value of 4
        // is stored as 65.
        saveInt(format(kUpgradeAtKey, truck, item, ++upgrade), levelBase + 1 + level);
    }
}

int getItemUpgradeLevel(int truck, int item, int upgrade) {
    return store().getInt(format(kUpgradeAtKey, truck, item, upgrade));
}

int getUserBaseCountry() {
    return store().getInt("UserCountryTier");
}
