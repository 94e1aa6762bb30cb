// The catalog's restaurants, for tests that run once for each of them, named rNN.
#pragma once

#include <string>
#include <vector>

#include "app/catalog.h"
#include "engine/core/format.h"
#include "state/level_state.h"
#include "state/registry.h"

inline std::vector<int> catalogTrucks() {
    installCatalog();
    std::vector<int> trucks;
    for (const RestaurantEntry& entry : restaurantCatalog()) trucks.push_back(entry.truck);
    return trucks;
}

inline std::string truckTestName(int truck) {
    return engine::format("r%02d", truck);
}

// Every kitchen by its number: the restaurants' and the event's.
inline std::vector<int> everyKitchen() {
    std::vector<int> trucks;
    for (int truck = 1; truck <= kTruckCount; ++truck) trucks.push_back(truck);
    trucks.push_back(kEventTruck);
    return trucks;
}
