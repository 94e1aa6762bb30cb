// What the game asks of a restaurant's configuration. RestaurantConfig answers from the restaurant's tables; the rest
// of the game asks through dispatch.h.
#pragma once

#include <string>
#include <vector>

#include "engine/core/geometry.h"

// A kitchen item. The sequences are indexed by level - 1, and empty where they do not apply.
struct Item {
    int id = 0;
    std::string name;     // Internal; the player sees getItemName.
    int unlockLevel = 0;  // Global.
    int level = 0;        // 0 or less while locked.
    std::vector<int> upgradePrice;
    std::vector<int> coinValue;
    // Seconds, which may be fractional.
    std::vector<float> cookTime;
    std::vector<float> burnTime;
    std::vector<int> capacity;
};

// How the shifts of a restaurant run, where restaurants differ. The level runtime asks these, never the number.
struct ShiftRules {
    // Customers neither frown nor leave, for a restaurant that teaches the game.
    bool forgivingCustomers = false;
    // The complete screen invites the player to double the coins after every shift, not after every third.
    bool doublingHintEveryShift = false;
    // Customers come more slowly after the first, and the first comes late even on the later levels.
    bool gentleStart = false;
    // The wallet as the first shift of the restaurant starts is kept, under "T%dStartCoin" and "T%dStartDiamond".
    bool keepsStartBalance = false;
    // Combos show no coin.
    bool combosWithoutCoin = false;
};

class Restaurant {
public:
    virtual ~Restaurant() = default;

    virtual const ShiftRules& shiftRules() const {
        static const ShiftRules plain;
        return plain;
    }

    // What every upgrade of its items costs, as a share of the price in its tables.
    virtual float upgradePriceFactor() const { return 1; }

    // Sets up the saved state, unlocks what is due, refreshes the items and publishes the id ranges.
    virtual void CMNCfgOnLevelScreenT() = 0;

    // Items and dishes. getItemDetails gives an empty record for an unknown id, and must not call getItemLevel.
    virtual void updateItemLevel() = 0;
    virtual Item getItemDetails(int item) const = 0;
    virtual std::string getItemName(int itemOrRecipe) const = 0;
    virtual std::string getImageNameT(int itemOrRecipe) const = 0;
    virtual std::vector<int> getIngredients(int recipe, bool withContainer) const = 0;
    virtual std::vector<engine::Vec2> getUpgradePOST(int variant) const = 0;

    // Shifts, by global level.
    virtual void setLevelTarget(int level, int shift) = 0;
    virtual void generateOrders(int level, int shift) = 0;

    // The map, by local level.
    virtual int getKeyIndex(int level) const = 0;
    virtual std::vector<int> getKeyStations() const = 0;
    virtual int getHardLevelIndex(int level) const = 0;
    virtual int ExtraShiftIndex(int level) const = 0;
};
