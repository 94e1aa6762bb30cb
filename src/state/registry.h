// The one place where restaurants and main screens are found by number. Everyone asks here; the application answers
// through the catalog that it hands over at start-up.
#pragma once

#include <memory>
#include <span>
#include <vector>

#include "state/restaurant.h"
#include "state/restaurant_facts.h"

namespace engine {
class Node;
}

struct RestaurantEntry {
    int truck;
    const RestaurantFacts* facts;
    Restaurant& (*config)();
    // With the configuration above, which the kitchen sets up and asks.
    std::unique_ptr<engine::Node> (*kitchen)(Restaurant& config);
};

// Whether the number is one of the 46 restaurants or the event's.
bool isRestaurant(int truck);
// Null for a number that the catalog does not list.
const RestaurantEntry* findRestaurant(int truck);
// Null for a number that the catalog does not list.
const RestaurantFacts* findFacts(int truck);
// For a number that the catalog does not list: a restaurant without items, dishes or levels.
Restaurant& restaurantConfig(int truck);

// What the application hands the rooms below it as it starts, for what only it can name: the restaurants of the
// catalog, in the order in which the player meets them with the event's last, and the screens that are built above the
// widgets: a world's map (the build-up screen for the event restaurant; world 1 for a number that has no map) and the
// end of a won level of the event restaurant, in place of the complete screen.
struct Catalog {
    std::span<const RestaurantEntry> restaurants;
    std::unique_ptr<engine::Node> (*worldMap)(int truck) = nullptr;
    std::unique_ptr<engine::Node> (*eventLevelComplete)() = nullptr;
};
void setCatalog(const Catalog& catalog);

// One entry for each restaurant of the catalog, in unlock order; the event's has none.
extern const std::vector<int>& TruckSequence;
extern const std::vector<int>& TruckStartLevelNum;       // The global number of its first level.
extern const std::vector<int>& TruckNumberDownloadable;  // 1 when its pack is downloaded on demand.

// Empty until the application hands the catalog over.
std::span<const RestaurantEntry> restaurantCatalog();
// Null until the application hands the catalog over.
std::unique_ptr<engine::Node> makeWorldMap(int truck);
std::unique_ptr<engine::Node> makeEventLevelComplete();
