// The maps of the catalog's restaurants, in the order of the game.
#pragma once

#include <vector>

#include "app/catalog.h"
#include "state/registry.h"

inline std::vector<const WorldMapLayout*> worldMaps() {
    installCatalog();
    std::vector<const WorldMapLayout*> maps;
    for (const RestaurantEntry& entry : restaurantCatalog()) {
        if (entry.facts->map) maps.push_back(entry.facts->map);
    }
    return maps;
}
