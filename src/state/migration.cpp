/*
 * Brings saved progress from earlier play up to date by completing restaurants the player has
 * moved past and opening the next one. Stored one-time keys guard the work, so finished
 * restaurants are not processed again under the same key.
 */
#include "state/migration.h"

#include <algorithm>

#include "state/dispatch.h"
#include "state/packs.h"
#include "state/progress.h"
#include "state/stored.h"

using namespace engine;

namespace {

void setUpAfresh(int truck) {
    saveBool(format("Truck_%d_InitOnce", truck), false);
    // Also points the item and recipe ranges at this truck, which finishRestaurant then walks.
    CMNCfgOnLevelScreen(truck);
}

// Every key collected, every item at its top level and every dish on the menu. Shifts already played are kept.
void finishRestaurant(int truck) {
    const int levels = getTruckLevels(truck);
    std::vector<int> played;
    // Read before setUpAfresh, so that the shifts played survive whatever the fresh setup stores.
    for (int level = 1; level <= levels; ++level) played.push_back(getTruckSubLevel(truck, level));

    setUpAfresh(truck);
    for (int item = ItemStart; item <= ItemEnd; ++item) {
        // The number of prices is the top level: with four prices the item goes to level 4.
        setItemLevel(truck, item, static_cast<int>(CMNGetItemDetails(item, truck).upgradePrice.size()));
    }
    for (int recipe = RecipeStart; recipe <= RecipeEnd; ++recipe) setItemLevel(truck, recipe, 1);
    for (int level = 1; level <= levels; ++level) {
        // With key index 1, a level with no shifts played becomes 2, while one with 3 stays at 3.
        setTruckSubLevel(truck, level, std::max(played[level - 1], CMNGetKeyIndex(truck, level) + 1));
        setLevelKeyAnim(truck, level, kKeyCollected);
    }
    setTruckStatus(truck, kTruckOpen);
    setReachLevel(truck, levels);
}

}  // namespace

void checkOldFlowUserData(int migration) {
    // Each migration number has its own key, so a new number runs the whole pass again.
    if (!firstTime(format("IsOldFlowUserDataDone%d", migration))) return;

    int furthest = 0;
    for (const int truck : TruckSequence) {
        if (!isTruckDownloaded(truck)) removeTruckSheets(truck);
        if (getTruckStatus(truck) > kTruckLocked && getReachLevelLocal(truck) > 2) furthest = truck;
    }
    // No unlocked restaurant was played beyond level 2, so there is nothing to complete.
    if (furthest == 0) return;

    for (int position = 0; position < furthest; ++position) {
        if (firstTime(format("TruckDataLoadDone_%d_%d", position, migration)))
            finishRestaurant(TruckSequence[position]);
    }
    if (furthest < kTruckCount) {
        const int next = TruckSequence[furthest];
        setUpAfresh(next);
        setTruckStatus(next, kTruckOpen);
        setReachLevel(next, 1);
    }
}

void checkOldUnlockTruckData(int truck) {
    // The range keeps out event trucks, which are numbered from 1000.
    if (firstTime(format("SyncTruckDataLoadDone_%d", truck)) && truck >= 1 && truck <= kTruckCount) {
        finishRestaurant(truck);
    }
}
