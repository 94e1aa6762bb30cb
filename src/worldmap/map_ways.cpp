/*
 * Both ways run their checks first and return at the first that fails, before they select a truck
 * or reset the level record.
 */
#include "worldmap/map_ways.h"

#include "engine/io/store.h"
#include "engine/scene/actions.h"
#include "level/level_record.h"
#include "online/account.h"
#include "online/data_save.h"
#include "online/popups/download_popups.h"
#include "shop/upgrade/upgrade_pop.h"
#include "state/dispatch.h"
#include "state/level_state.h"
#include "state/packs.h"
#include "state/progress.h"
#include "state/registry.h"
#include "widgets/navigation.h"
#include "widgets/tags.h"

using namespace engine;

// Every restaurant has its map before its kitchen is built; only the way into the kitchen waits for it.
void RedirectToWorldWithTransition(int truck, Node* from, bool fade) {
    if (!isRestaurant(truck)) return;
    if (mustDownloadFirst(truck)) return offerDownload(from, truck);
    // A restaurant numbered above kTruckCount leaves the selected truck as it was, though its map
    // still opens below.
    if (truck >= 1 && truck <= kTruckCount) selectRunningTruck(truck);
    if (fade) {
        RedirectToWorld(truck, 1);
    } else {
        showLoadingScreen(from, 1000, true);
        // The lambda copies `truck`, because this function has returned by the time the 2.2 s are
        // over.
        from->run(after(2.2f, [truck] { RedirectToWorld(truck); }));
    }
}

void OpenUpgradeFromLevelScreen(Node* map, int truck) {
    if (!ensureRestaurantIsBuilt(truck, map)) return;
    if (RunningTruck <= kTruckCount && !isTruckDownloaded(RunningTruck)) {
        return offerDownload(map, RunningTruck);
    }
    if (!loadTruckResource(truck)) return;
    // Skipped when signed out, or once the store holds true under this truck's document name.
    if (isSignIn && !store().getBool(DataSave::getTruckDocName(truck))) DataSave::getTruckData(truck);
    resetLevelRecord();
    CMNCfgOnLevelScreen(truck);
    openPopup<upgradePop>(map, 1000, kPopupUpgrade);
}
