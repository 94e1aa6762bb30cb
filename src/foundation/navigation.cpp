/*
 * Moves the player between the world map, the kitchen and the popups opened from the map. The
 * scene changes here all end in changeScene, and those to a map go through changeToMap.
 * RunningTruck is the shared state: the kitchen is built for it, and the ways to the map may set
 * it first. Entry points that need a restaurant's files check its pack before going on and offer
 * the download instead.
 */
#include "foundation/navigation.h"

#include "engine/io/store.h"
#include "engine/scene/actions.h"
#include "engine/scene/director.h"
#include "foundation/alert.h"
#include "foundation/dispatch.h"
#include "foundation/hint_gate.h"
#include "foundation/packs.h"
#include "foundation/progress.h"
#include "foundation/registry.h"
#include "foundation/sound.h"
#include "foundation/tags.h"
#include "meta/loading_screen.h"
#include "online/account.h"
#include "online/data_save.h"
#include "online/popups/download_popups.h"
#include "shop/store/shop_screen.h"
#include "shop/upgrade/upgrade_pop.h"

using namespace engine;

namespace {

// Hints and looping sounds belong to their scene, and would otherwise go on in the next.
void changeScene(SceneMaker maker, float fadeSeconds = 0) {
    director().replaceScene(
        [maker = std::move(maker)] {
            // Both calls come before the maker, so that hints and sounds the new scene starts
            // while it is built are not cut off.
            openHintGate();
            stopAllEffect();
            return maker();
        },
        fadeSeconds);
}

void changeToMap(int truck, float fadeSeconds) {
    changeScene([truck] { return makeWorldMap(truck); }, fadeSeconds);
}

}  // namespace

void showLoadingScreen(Node* parent, int z, bool towardsMap) {
    isNavigateToLevelScreen = towardsMap;
    parent->addChild(make<KQLoadingScreen>(), z, kTagLoading);
}

bool ensureRestaurantIsBuilt(int truck, Node* from) {
    if (findRestaurant(truck)) return true;
    showAlert(from, phrase("This restaurant has not opened yet."), 10000);
    return false;
}

void RedirectToWorld(int truck) {
    changeToMap(truck, 0);
}

void RedirectToRunningWorld() {
    // The last restaurant in the sequence that is built, open and downloaded wins; the first one
    // is the fallback. With 1, 2 and 3 open but 3 not downloaded, the map of 2 opens.
    RunningTruck = TruckSequence.front();
    for (const int truck : TruckSequence) {
        if (findRestaurant(truck) && getTruckStatus(truck) == kTruckOpen && isTruckDownloaded(truck))
            RunningTruck = truck;
    }
    RedirectToWorld(RunningTruck);
}

void RedirectToKitchen() {
    const RestaurantEntry* entry = findRestaurant(RunningTruck);
    if (entry) {
        changeScene(entry->kitchen);
    } else {
        RedirectToWorld(RunningTruck);
    }
}

// Every restaurant has its map before its kitchen is built; only the way into the kitchen waits for it.
void RedirectToWorldWithTransition(int truck, Node* from, bool fade) {
    if (!isRestaurant(truck)) return;
    // RunningTruck changes only after this check, so an offered download leaves it alone. A number
    // outside 1 to kTruckCount also leaves it alone, yet its map still opens.
    if (mustDownloadFirst(truck)) return offerDownload(from, truck);
    if (truck >= 1 && truck <= kTruckCount) RunningTruck = truck;
    if (fade) {
        changeToMap(truck, 1);
    } else {
        showLoadingScreen(from, 1000, true);
        from->run(after(2.2f, [truck] { RedirectToWorld(truck); }));
    }
}

void OpenUpgradeFromLevelScreen(Node* map, int truck) {
    if (!ensureRestaurantIsBuilt(truck, map)) return;
    if (RunningTruck <= kTruckCount && !isTruckDownloaded(RunningTruck)) {
        return offerDownload(map, RunningTruck);
    }
    if (!loadTruckResource(truck)) return;
    if (isSignIn && !store().getBool(DataSave::getTruckDocName(truck))) DataSave::getTruckData(truck);
    CMNCfgOnLevelScreen(truck, true);
    openPopup<upgradePop>(map, 1000, kPopupUpgrade);
}

void openBoosterShop(Node* parent, int z) {
    openPopup<KQShopScreen>(parent, z, kPopupShop)->KQPopupEnter(kShopBoosters);
}
