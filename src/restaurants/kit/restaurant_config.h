// The set-up, unlock and look-up logic that all restaurants share, over one restaurant's tables.
#pragma once

#include "restaurants/kit/restaurant_tables.h"
#include "state/restaurant.h"

class RestaurantConfig : public Restaurant {
public:
    explicit RestaurantConfig(RestaurantTables tables);

    const RestaurantTables& tables() const { return tables_; }
    int truck() const { return tables_.truck; }
    int levelBase() const { return levelBase_; }
    int lastItem() const { return lastItem_; }
    int lastRecipe() const { return kFirstRecipe + static_cast<int>(tables_.recipes.size()) - 1; }
    const ShiftRules& shiftRules() const override { return tables_.rules; }
    float upgradePriceFactor() const override { return tables_.upgradePriceFactor; }

    void CMNCfgOnLevelScreenT() override;

    // Items and dishes
    void updateItemLevel() override;
    Item getItemDetails(int item) const override;
    std::string getItemName(int itemOrRecipe) const override;
    std::string getImageNameT(int itemOrRecipe) const override;
    std::vector<int> getIngredients(int recipe, bool withContainer) const override;
    std::vector<engine::Vec2> getUpgradePOST(int variant) const override;

    // Shifts, by global level
    void setLevelTarget(int level, int shift) override;
    void generateOrders(int level, int shift) override;

    // The map, by local level
    int getKeyIndex(int level) const override;
    std::vector<int> getKeyStations() const override { return tables_.keyStations; }
    int getHardLevelIndex(int level) const override;
    int ExtraShiftIndex(int level) const override;

private:
    // Stores the level at which each item and dish unlocks; once in every run of the game, or once in all.
    void writeUnlockLevels();
    // Unlocks what the player has reached. Nothing is ever locked again.
    void everyInit();
    void setRowTarget(const ShiftRow& row);
    void setCommonConfig();
    void startProgress() const;
    std::vector<int> unlockableIds() const;
    const ItemRow* findItem(int id) const;
    const RecipeRow* findRecipe(int id) const;
    const ShiftRow* findShift(int level, int shift) const;

    RestaurantTables tables_;
    int levelBase_;
    int lastItem_;
    std::vector<Item> items_;
};

// The orders of a shift's line, each a list of recipe ids.
std::vector<std::vector<int>> parseOrders(std::string_view orders);
