// The names of the cloud documents and the stored keys that each one carries.
#include "engine/core/format.h"
#include "foundation/progress.h"
#include "foundation/wallet.h"
#include "online/data_save.h"

using namespace engine;

namespace {

struct Counts {
    int items;
    int recipes;
};

// Part of the documents' format, so it does not follow the restaurants' configurations.
constexpr Counts kTruckCounts[kTruckCount] = {
    {9, 6},   {15, 7},  {14, 9},  {12, 9},  {10, 8},  {15, 10}, {14, 10}, {15, 10}, {14, 8},  {15, 11},
    {13, 11}, {13, 11}, {16, 10}, {15, 9},  {17, 16}, {18, 13}, {16, 18}, {16, 18}, {15, 14}, {14, 8},
    {13, 17}, {18, 9},  {17, 21}, {14, 10}, {15, 10}, {16, 10}, {17, 16}, {17, 13}, {17, 14}, {17, 16},
    {17, 23}, {16, 10}, {15, 10}, {19, 14}, {16, 13}, {18, 25}, {18, 13}, {16, 13}, {17, 16}, {17, 11},
    {15, 14}, {18, 18}, {17, 15}, {15, 11}, {17, 36}, {15, 18}};
constexpr Counts kEventTruckCounts{15, 10};

Counts countsOf(int truck) {
    if (truck == kEventTruck) return kEventTruckCounts;
    return kTruckCounts[truck >= 1 && truck <= kTruckCount ? truck - 1 : 0];
}

}  // namespace

std::string DataSave::getGlobalDocName() {
    return "GlobalData";
}

std::string DataSave::getTruckDocName(int truck) {
    return format("TruckDoc_%d", truck);
}

DataSave::Texts DataSave::getAllDocumentName() {
    Texts names{getGlobalDocName()};
    for (const int truck : TruckSequence) names.push_back(getTruckDocName(truck));
    return names;
}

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
    const Counts counts = countsOf(truck);
    Texts keys{format("Truck_%d_InitOnce", truck), format("HsetReachLevel_%d", truck)};
    for (int i = 0; i < counts.recipes; ++i) keys.push_back(format("ItemLevel_%d_%d", truck, kFirstRecipe + i));
    for (int item = 0; item < counts.items; ++item) keys.push_back(format("ItemLevel_%d_%d", truck, item));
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
            keys.push_back(format(key, truck));
        }
    }
    return keys;
}
