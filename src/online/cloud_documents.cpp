// The names of the cloud documents and the stored keys that each one carries.
#include "engine/core/format.h"
#include "online/data_save.h"
#include "state/progress.h"
#include "state/registry.h"
#include "state/wallet.h"

using namespace engine;

namespace {

// The first restaurant's for a number that the catalog does not list.
auto countsOf(int truck) {
    const RestaurantFacts* facts = findFacts(truck);
    // The fallback takes the front of the catalog, so the catalog must hold at least one entry.
    return (facts ? facts : restaurantCatalog().front().facts)->cloud;
}

}  // namespace

std::string DataSave::getGlobalDocName() {
    return "GlobalData";
}

// The name is also the store key of the flag that the document was read, and `getDataResult` finds
// the truck by comparing names, so a changed pattern loses both.
std::string DataSave::getTruckDocName(int truck) {
    return format("TruckDoc_%d", truck);
}

DataSave::Texts DataSave::getAllDocumentName() {
    Texts names{getGlobalDocName()};
    for (const int truck : TruckSequence) names.push_back(getTruckDocName(truck));
    return names;
}

// A merge takes only keys listed here, so a key left out is neither sent nor read back.
DataSave::Texts DataSave::GlobalDataEntry() {
    Texts keys{"HGameCoin", "HGameDiamond", "HLanguageID", "HUDFBLoginReward_"};
    for (int booster = kBoosterMoreCustomers; booster <= kBoosterLollipop; ++booster) {
        keys.push_back(format("BoosterCount_%d", booster));
    }
    for (const int truck : TruckSequence) keys.push_back(format("HsetTruckStatus_%d", truck));
    keys.emplace_back("HCandyStorage");
    return keys;
}

DataSave::Texts DataSave::Truck_DataEntry(int truck) {
    const auto counts = countsOf(truck);
    Texts keys{format("Truck_%d_InitOnce", truck), format("HsetReachLevel_%d", truck)};
    // Recipes and items share the `ItemLevel_` pattern: recipes count up from `kFirstRecipe`,
    // items from 0, so the two ranges must not meet. Three items of truck 2 give `ItemLevel_2_0`
    // to `ItemLevel_2_2`.
    for (int i = 0; i < counts.recipes; ++i) keys.push_back(format("ItemLevel_%d_%d", truck, kFirstRecipe + i));
    for (int item = 0; item < counts.items; ++item) keys.push_back(format("ItemLevel_%d_%d", truck, item));
    // Levels count from 1, and the last one is included.
    for (int level = 1; level <= getTruckLevels(truck); ++level) {
        keys.push_back(format("TruckSubLevels_%d_%d", truck, level));
        keys.push_back(format("TruckLevelKeyAnim_%d_%d", truck, level));
    }
    return keys;
}

DataSave::Texts DataSave::TestingGlobalDataEntry() {
    Texts keys{"HGameCoin", "HGameDiamond"};
    for (int truck = kFirstTelemetryTruck; truck <= kTruckCount; ++truck) {
        if (getTruckStatus(truck) != kTruckOpen) continue;
        for (const char* key :
             {"T%dStartCoin", "T%dStartDiamond", "T%dEndCoin", "T%dEndDiamond", "HsetReachLevel_%d"}) {
            // Each pattern takes the truck number as its one argument, so truck 7 gives
            // `T7StartCoin`.
            keys.push_back(format(key, truck));
        }
    }
    return keys;
}
