#include "state/registry.h"

#include "state/level_state.h"

namespace {

// Answers for a number that the catalog does not list: no items, no dishes, no levels.
class EmptyRestaurant final : public Restaurant {
public:
    void CMNCfgOnLevelScreenT() override {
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

}  // namespace

bool isRestaurant(int truck) {
    return (truck >= 1 && truck <= kTruckCount) || truck == kEventTruck;
}

const RestaurantEntry* findRestaurant(int truck) {
    for (const RestaurantEntry& entry : restaurantCatalog()) {
        if (entry.truck == truck) return &entry;
    }
    return nullptr;
}

const RestaurantFacts* findFacts(int truck) {
    const RestaurantEntry* entry = findRestaurant(truck);
    return entry ? entry->facts : nullptr;
}

Restaurant& restaurantConfig(int truck) {
    static EmptyRestaurant empty;
    const RestaurantEntry* entry = findRestaurant(truck);
    return entry ? entry->config() : empty;
}
