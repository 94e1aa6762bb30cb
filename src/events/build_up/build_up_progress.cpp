/*
 * Stores the build-up event's stars, build progress, object prices, chosen designs and collected
 * milestones, and answers questions about them. activateBUEvent resets a run, but leaves the
 * resort standing until clearResortForNewRun is called, and does not touch the milestones. Star
 * and progress setters take new totals and ignore lower ones, so spending and resetting write to
 * the store directly.
 */
#include "events/build_up/build_up_progress.h"

#include <algorithm>

#include "events/build_up/decor_objects.h"
#include "state/progress.h"
#include "state/stored.h"

using namespace engine;

namespace {

constexpr const char* kStarsKey = "EventTruck_%d_Star";
constexpr const char* kProgressKey = "EventTruck_%d_Cap";
constexpr const char* kPriceKey = "BUEventTruck_%d_OBJ_%d";
// Designs and milestones are stored without a truck number, unlike the three keys above.
constexpr const char* kDesignKey = "BUE_setUpgradedObjectNo%d";
constexpr const char* kMilestoneKey = "BURewardAt_%d";
constexpr const char* kResortClearedKey = "isFirsttimeSet_BUEUPgradeObjNO";

constexpr int kLargestTally = 1'000'000;

// Takes a total, not a difference: with 7 stored, 5 changes nothing and 9 is saved.
void raise(const std::string& key, int value) {
    if (value > storedCount(key, kLargestTally)) saveInt(key, value);
}

// Either is enough: the last level is reached, or the build progress is full at 40.
bool isPlayedOut() {
    return getReachLevel(kEventTruck) >= getTruckLevels(kEventTruck) ||
           getTruckTotalCap(kEventTruck) >= kFullBuildProgress;
}

}  // namespace

const EventRules kBuildUpRules{.activate = activateBUEvent, .hasReward = canAffordAnObject, .endsEarly = isPlayedOut};

void activateBUEvent() {
    if (!armForNewRestaurant(kEventBuildUp, "BUEEventActivateTruck")) return;
    resetTruckTotalCap(kEventTruck);
    resetTruckTotalStar(kEventTruck);
    // Lowered here so that the next clearResortForNewRun does its work once and raises it again.
    saveBool(kResortClearedKey, false);
    // setReachLevel would never lower it.
    saveInt(format("HsetReachLevel_%d", kEventTruck), 1);
    // Prices are copied into the store and read from there, so a changed table takes effect with
    // the next run, not in the one under way.
    for (int object = 0; object < kDecorCount; ++object) {
        BUE_setObjectUpgradePrice(kEventTruck, object, kDecorObjects[object].price);
    }
    for (int level = 1; level <= getTruckLevels(kEventTruck); ++level) setTruckSubLevel(kEventTruck, level, 0);
}

void clearResortForNewRun() {
    if (store().getBool(kResortClearedKey)) return;
    saveBool(kResortClearedKey, true);
    for (int object = 0; object < kDecorCount; ++object) BUE_setObjectUpgradeNo(object, kUnbuilt);
}

int getTruckTotalStar(int truck) {
    return storedCount(format(kStarsKey, truck), kLargestTally);
}

void setTruckTotalStar(int truck, int stars) {
    raise(format(kStarsKey, truck), stars);
}

void DecTruckTotalStar(int truck, int amount) {
    // Spending more than is in hand leaves 0, never a negative count.
    saveInt(format(kStarsKey, truck), std::max(0, getTruckTotalStar(truck) - amount));
}

void resetTruckTotalStar(int truck) {
    saveInt(format(kStarsKey, truck), 0);
}

int getTruckTotalCap(int truck) {
    return storedCount(format(kProgressKey, truck), kLargestTally);
}

void setTruckTotalCap(int truck, int progress) {
    raise(format(kProgressKey, truck), progress);
}

void resetTruckTotalCap(int truck) {
    saveInt(format(kProgressKey, truck), 0);
}

int BUE_getObjectUpgradePrice(int truck, int object) {
    return storedCount(format(kPriceKey, truck, object), kLargestTally);
}

void BUE_setObjectUpgradePrice(int truck, int object, int price) {
    saveInt(format(kPriceKey, truck, object), price);
}

int BUE_getObjectUpgradeNo(int object) {
    // Keeps a stored value within 0 to 3, so a 7 reads as design 3.
    return std::clamp(store().getInt(format(kDesignKey, object)), kUnbuilt, kDesignCount);
}

void BUE_setObjectUpgradeNo(int object, int design) {
    saveInt(format(kDesignKey, object), design);
}

bool BUE_isAllObjectUpgrade() {
    for (int object = 0; object < kDecorCount; ++object) {
        if (BUE_getObjectUpgradeNo(object) == kUnbuilt) return false;
    }
    return true;
}

bool canAffordAnObject() {
    const int stars = getTruckTotalStar(kEventTruck);
    // Without stars the loop is not entered, so nothing counts as affordable, whatever its stored
    // price.
    for (int object = 0; object < kDecorCount && stars > 0; ++object) {
        const bool unbuilt = BUE_getObjectUpgradeNo(object) == kUnbuilt;
        if (unbuilt && BUE_getObjectUpgradePrice(kEventTruck, object) <= stars) return true;
    }
    return false;
}

int milestoneProgress(int milestone) {
    // Multiplies before dividing: milestone 3 is 120 / 4 = 30, where 3 / 4 in whole numbers would
    // give 0.
    return milestone * kFullBuildProgress / kMilestoneCount;
}

bool isMilestoneCollected(int milestone) {
    return store().getBool(format(kMilestoneKey, milestone));
}

void setMilestoneCollected(int milestone) {
    saveBool(format(kMilestoneKey, milestone), true);
}

int dueMilestone() {
    // Goes upwards, so that several waiting gifts come out lowest first. At progress 25 with
    // milestone 1 collected, it returns 2, which needs 20.
    for (int milestone = 1; milestone <= kMilestoneCount; ++milestone) {
        const bool reached = getTruckTotalCap(kEventTruck) >= milestoneProgress(milestone);
        if (reached && !isMilestoneCollected(milestone)) return milestone;
    }
    return 0;
}

bool areEventLevelsOver() {
    const int last = getTruckLevels(kEventTruck);
    // Reaching the last level is not enough; its sublevel must also have risen from the 0 that
    // activation sets.
    return getReachLevel(kEventTruck) >= last && getTruckSubLevel(kEventTruck, last) > 0;
}
