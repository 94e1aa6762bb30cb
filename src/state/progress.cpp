/*
 * Keeps progress as integers in the store, under keys built from restaurant, level and item
 * numbers. Local levels become global ones by adding the levels of the earlier restaurants, which
 * come from the lists that setCatalog fills, so the catalog must be handed over before these sums
 * mean anything. The furthest open restaurant is searched for anew at every call and decides both
 * the global reach and the collected keys.
 */
#include "state/progress.h"

#include <algorithm>

#include "state/dispatch.h"
#include "state/registry.h"
#include "state/stored.h"

using namespace engine;

namespace {

constexpr int kLastKitchenItem = 50;
constexpr int kMostShiftsCounted = 1000;  // Extra shifts count on past the third.

// Progress already saved lies under these exact spellings: a changed one would no longer find it.
constexpr const char* kStatusKey = "HsetTruckStatus_%d";
constexpr const char* kLevelCountKey = "TruckLevels_%d";
constexpr const char* kShiftsKey = "TruckSubLevels_%d_%d";
constexpr const char* kKeyStateKey = "TruckLevelKeyAnim_%d_%d";
constexpr const char* kReachKey = "HsetReachLevel_%d";
constexpr const char* kUnlockKey = "Item_%d_%d_Unlock_At";
constexpr const char* kItemLevelKey = "ItemLevel_%d_%d";
constexpr const char* kUpgradeAtKey = "Item_%d_%d_Upgrade_At_%d";

// The levels of the restaurants before it in the sequence. A number that the catalog does not list counts those of
// all but the last, or below 1 of none.
int levelsBefore(int truck) {
    if (truck < 1 || TruckSequence.empty()) return 0;
    const auto place = std::ranges::find(TruckSequence, truck);
    const auto index = place == TruckSequence.end() ? TruckSequence.size() - 1 : place - TruckSequence.begin();
    // With restaurants of 10, 12 and 8 levels the first levels are 1, 11 and 23, so the third has
    // 22 before it.
    return TruckStartLevelNum[index] - 1;
}

// 0 when none is open.
int furthestOpenTruck() {
    // Searched from the end, so a locked restaurant earlier in the sequence does not matter.
    const auto open = std::ranges::find_if(TruckSequence.rbegin(), TruckSequence.rend(),
                                           [](int truck) { return getTruckStatus(truck) == kTruckOpen; });
    return open == TruckSequence.rend() ? 0 : *open;
}

}  // namespace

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
    const RestaurantFacts* facts = findFacts(truck);
    return facts ? facts->levels : 0;
}

int getTruckIndex(int truck) {
    // An unlisted number, the event's included, gets 0, the same as the first restaurant.
    const auto place = std::ranges::find(TruckSequence, truck);
    return place == TruckSequence.end() ? 0 : static_cast<int>(place - TruckSequence.begin());
}

int getLevelNumPref(int truck) {
    return truck >= kEventTruck ? 0 : levelsBefore(truck);
}

int runningLocalLevel() {
    // With 22 levels before the restaurant, global level 25 is its level 3. For the event
    // restaurant nothing is subtracted.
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

void setReachLevel(int truck, int level) {
    // With 7 reached of 10 levels, 5 keeps 7 and 12 stores 10. The cap is the stored level count,
    // so setTruckLevels must come first: a count of 0 would store 0.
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
    // With nothing open the answer is global level 1, as getReachTruck answers restaurant 1.
    return truck > 0 ? getReachLevel(truck) : 1;
}

int getTruckCollectedKeys(int truck) {
    int keys = 0;
    for (int level = getTruckLevels(truck); level > 0; --level) {
        // A key that is earned but not yet flown into its box is not counted.
        if (getLevelKeyAnim(truck, level) > kKeyEarned) ++keys;
    }
    return keys;
}

int getAllCollectedKeys() {
    const int truck = furthestOpenTruck();
    // Earlier restaurants count in full whatever their key states say: 22 levels before and 3 keys
    // here make 25.
    return truck > 0 ? getTruckCollectedKeys(truck) + getLevelNumPref(truck) : 0;
}

int getRequiredKeyToUnlockTruck(int truck) {
    return getLevelNumPref(truck);
}

int getTotalKeys() {
    // Needs a catalog with at least one restaurant besides the event's, as back() of an empty list
    // is undefined.
    return getLevelNumPref(TruckSequence.back()) + shippedLevelCount(TruckSequence.back());
}

void setItemUnlockLevel(int truck, int item, int globalLevel) {
    saveInt(format(kUnlockKey, truck, item), globalLevel);
}

int getItemUnlockLevel(int truck, int item, int upgrade) {
    constexpr int kLevelsBetweenUpgrades = 3;
    // Upgrade 1 is the unlocking itself: an item unlocked at level 5 has its upgrade 3 at 5 + 3 *
    // 2 = 11.
    return store().getInt(format(kUnlockKey, truck, item)) + kLevelsBetweenUpgrades * (upgrade - 1);
}

void setItemLevel(int truck, int item, int level) {
    saveInt(format(kItemLevelKey, truck, item), level);
}

int getItemLevel(int truck, int item) {
    const int level = store().getInt(format(kItemLevelKey, truck, item));
    if (item > kLastKitchenItem || level <= 1) return level;

    // Levels count from 1, so the number of prices is also the highest level. The details are
    // asked for here, which is why getItemDetails must not ask for the level in turn: the two
    // would call each other without end.
    const int top = static_cast<int>(CMNGetItemDetails(item, truck).upgradePrice.size());
    // An item without prices gives no limit to hold the level to, so it is returned as stored.
    if (top == 0 || level <= top) return level;
    // Written back as well as returned: with 3 prices, a stored 5 becomes 3 for good.
    setItemLevel(truck, item, top);
    return top;
}

void setItemUpgradeLevel(int truck, int item, int first, int second, int third, int levelBase) {
    int upgrade = 0;
    for (const int level : {first, second, third}) {
        // The number is raised before it goes into the key, so the keys end in 1, 2 and 3. With a
        // base of 22, a level of 4 is stored as 27.
        saveInt(format(kUpgradeAtKey, truck, item, ++upgrade), levelBase + 1 + level);
    }
}

int getItemUpgradeLevel(int truck, int item, int upgrade) {
    return store().getInt(format(kUpgradeAtKey, truck, item, upgrade));
}

int getUserBaseCountry() {
    return store().getInt("UserCountryTier");
}
