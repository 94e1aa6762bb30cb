// The one place where restaurants and main screens are found by number. Everyone asks here; app/catalog.cpp answers.
#pragma once

#include <memory>
#include <span>

#include "state/restaurant.h"
#include "state/restaurant_facts.h"

namespace engine {
class Node;
}

struct RestaurantEntry {
    int truck;
    const RestaurantFacts* facts;
    Restaurant& (*config)();
    std::unique_ptr<engine::Node> (*kitchen)();
};

// Whether the number is one of the 46 restaurants or the event's.
bool isRestaurant(int truck);
// Null for a number that the catalog does not list.
const RestaurantEntry* findRestaurant(int truck);
// Null for a number that the catalog does not list.
const RestaurantFacts* findFacts(int truck);
// For a number that the catalog does not list: a restaurant without items, dishes or levels.
Restaurant& restaurantConfig(int truck);

// The catalog. The restaurants stand in the order in which the player meets them, the event's last.
std::span<const RestaurantEntry> restaurantCatalog();
// The build-up screen for the event restaurant; world 1 for a number that has no map.
std::unique_ptr<engine::Node> makeWorldMap(int truck);
std::unique_ptr<engine::Node> makeTitleScreen();
// The end of a won level of the event restaurant, in place of the complete screen.
std::unique_ptr<engine::Node> makeEventLevelComplete();
