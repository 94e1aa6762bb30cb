#include "state/registry.h"

#include "engine/scene/node.h"
#include "state/level_state.h"

namespace {

// Answers for a number that the catalog does not list: no items, no dishes, no levels.
class EmptyRestaurant final : public Restaurant {
public:
    void CMNCfgOnLevelScreenT() override {
        // A last id below the first makes the range empty, so a loop from first to last does
        // nothing.
        setItemRange(0, -1);
        setRecipeRange(kFirstRecipe, kFirstRecipe - 1);
    }

    void updateItemLevel() override {}
    Item getItemDetails(int) const override { return {}; }
    std::string getItemName(int) const override { return "Item"; }
    std::string getImageNameT(int) const override { return {}; }
    std::vector<int> getIngredients(int, bool) const override { return {}; }
    std::vector<engine::Vec2> getUpgradePOST(int) const override { return {}; }

    void setLevelTarget(int, int) override {}
    void generateOrders(int, int) override {}

    int getKeyIndex(int) const override { return 0; }
    std::vector<int> getKeyStations() const override { return {}; }
    int getHardLevelIndex(int) const override { return 0; }
    int ExtraShiftIndex(int) const override { return 0; }
};

// The catalog's span is copied, not its entries: the array behind it must outlive every lookup.
Catalog handed;
std::vector<int> sequence;
std::vector<int> startLevels;
std::vector<int> downloadable;

}  // namespace

// Read-only names for the vectors above. setCatalog refills those same vectors, so the references
// stay good.
const std::vector<int>& TruckSequence = sequence;
const std::vector<int>& TruckStartLevelNum = startLevels;
const std::vector<int>& TruckNumberDownloadable = downloadable;

void setCatalog(const Catalog& catalog) {
    handed = catalog;
    // Cleared first, or a second handover would append to the earlier lists.
    sequence.clear();
    startLevels.clear();
    downloadable.clear();
    int levels = 0;
    for (const RestaurantEntry& entry : catalog.restaurants) {
        if (entry.truck == kEventTruck) continue;
        sequence.push_back(entry.truck);
        // Taken before this restaurant's own levels are added: counts of 10, 12 and 8 give 1, 11
        // and 23.
        startLevels.push_back(levels + 1);
        downloadable.push_back(entry.facts->comesWithTheGame ? 0 : 1);
        levels += entry.facts->levels;
    }
}

std::span<const RestaurantEntry> restaurantCatalog() {
    return handed.restaurants;
}

std::unique_ptr<engine::Node> makeWorldMap(int truck) {
    return handed.worldMap ? handed.worldMap(truck) : nullptr;
}

std::unique_ptr<engine::Node> makeEventLevelComplete() {
    return handed.eventLevelComplete ? handed.eventLevelComplete() : nullptr;
}

bool isRestaurant(int truck) {
    // Judges the number alone: one in range may still be missing from the catalog, and
    // findRestaurant then gives null.
    return (truck >= 1 && truck <= kTruckCount) || truck == kEventTruck;
}

const RestaurantEntry* findRestaurant(int truck) {
    for (const RestaurantEntry& entry : restaurantCatalog()) {
        // Points into the application's own array. The event's entry is found here too, though
        // TruckSequence leaves it out.
        if (entry.truck == truck) return &entry;
    }
    return nullptr;
}

const RestaurantFacts* findFacts(int truck) {
    const RestaurantEntry* entry = findRestaurant(truck);
    return entry ? entry->facts : nullptr;
}

Restaurant& restaurantConfig(int truck) {
    // One shared object that lives until the program ends, so the returned reference stays valid.
    static EmptyRestaurant empty;
    const RestaurantEntry* entry = findRestaurant(truck);
    return entry ? entry->config() : empty;
}
