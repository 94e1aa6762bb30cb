/*
 * Switches between world maps and kitchens and puts up the loading overlay. The redirects go
 * through changeScene, which hands the director a maker that does the cleanup and then builds the
 * scene. RunningTruck decides which kitchen opens, so it must be set before RedirectToKitchen.
 */
#include "widgets/navigation.h"

#include "engine/io/store.h"
#include "engine/scene/actions.h"
#include "engine/scene/director.h"
#include "state/dispatch.h"
#include "state/hint_gate.h"
#include "state/packs.h"
#include "state/progress.h"
#include "state/registry.h"
#include "state/sound.h"
#include "widgets/alert.h"
#include "widgets/loading_screen.h"
#include "widgets/tags.h"

using namespace engine;

namespace {

// Hints and looping sounds belong to their scene, and would otherwise go on in the next.
void changeScene(SceneMaker maker, float fadeSeconds = 0) {
    director().replaceScene(
        [maker = std::move(maker)] {
            // Inside the maker, so the cleanup comes right before the new scene is built.
            openHintGate();
            stopAllEffect();
            return maker();
        },
        fadeSeconds);
}

bool loadingTowardsMap = false;

}  // namespace

const bool& isNavigateToLevelScreen = loadingTowardsMap;

void showLoadingScreen(Node* parent, int z, bool towardsMap) {
    loadingTowardsMap = towardsMap;
    parent->addChild(make<KQLoadingScreen>(), z, kTagLoading);
}

bool ensureRestaurantIsBuilt(int truck, Node* from) {
    if (findRestaurant(truck)) return true;
    showAlert(from, phrase("This restaurant has not opened yet."), 10000);
    return false;
}

void RedirectToWorld(int truck, float fadeSeconds) {
    changeScene([truck] { return makeWorldMap(truck); }, fadeSeconds);
}

void RedirectToRunningWorld() {
    // The first truck stands if none qualifies; the sequence must not be empty. Gaps don't stop
    // the scan: with 1 and 3 open in the order 1, 2, 3, the answer is 3.
    int furthest = TruckSequence.front();
    for (const int truck : TruckSequence) {
        if (findRestaurant(truck) && getTruckStatus(truck) == kTruckOpen && isTruckDownloaded(truck)) furthest = truck;
    }
    selectRunningTruck(furthest);
    RedirectToWorld(RunningTruck);
}

void RedirectToKitchen() {
    const RestaurantEntry* entry = findRestaurant(RunningTruck);
    if (entry) {
        changeScene([entry] { return entry->kitchen(entry->config()); });
    } else {
        // An unlisted truck has no kitchen to build, so its map opens.
        RedirectToWorld(RunningTruck);
    }
}
