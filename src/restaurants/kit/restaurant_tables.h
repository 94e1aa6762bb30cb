// Everything that tells one restaurant's configuration from another's. RestaurantConfig answers from these tables.
// All levels here are local.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/core/geometry.h"
#include "state/language.h"
#include "state/level_state.h"
#include "state/restaurant.h"

// A kitchen item; its id is its row. The sequences have one entry for each upgrade level.
struct ItemRow {
    const char* name = "";
    const char* picture = "";
    int unlock = 1;
    // Empty for an item that is only named, such as a plate that comes with its pan. Those stand last, outside the
    // range that is unlocked and upgraded.
    std::vector<int> price;
    std::vector<int> coins;
    // Seconds: 3.35 is as good as 3.
    std::vector<float> cook;
    std::vector<float> burn;
    std::vector<int> capacity;
    // For an item that is never bought: the local levels from which it has its second and third upgrade level, which
    // it then gets by itself.
    struct Schedule {
        int second;
        int third;
    };
    std::optional<Schedule> upgradesAt;
    // An icon for each upgrade level, in place of `picture`; any other level shows the last.
    std::vector<const char*> pictureByLevel;
};

inline constexpr int kNoItem = -1;

// A dish; its id is kFirstRecipe + its row.
struct RecipeRow {
    const char* name = "";
    const char* picture = "";
    int unlock = 1;
    // The items that earn coins and tips, base first.
    std::vector<int> ingredients;
    // Listed after the base, and only for those who ask for the container.
    int container = kNoItem;
};

struct Target {
    LevelGoalKind kind;
    int value;
};

namespace goals {

constexpr Target coins(int count) {
    return {kGoalCoins, count};
}
constexpr Target likes(int count) {
    return {kGoalLikes, count};
}
constexpr Target dishes(int count) {
    return {kGoalDishes, count};
}
constexpr Target customers(int count) {
    return {kGoalCustomers, count};
}
constexpr Target seconds(int count) {
    return {kGoalTime, count};
}

enum Special : int { kFree = -1, kNoBin = kGoalNoDustbin, kNoLoss = kGoalNoLostCustomer, kNoBurn = kGoalNoBurn };

}  // namespace goals

// One shift, one line.
struct ShiftRow {
    int level;
    int shift;
    Target goal;
    Target limit;
    goals::Special special;
    // Seconds.
    float patience;
    float interval;
    float firstDelay;
    // Customer by customer, each dish as its id less 500: "2 1 2+2" is 502, then 501, then two of 502.
    const char* orders;
    // What a dish pays when the goal is not coins.
    int dishCoins = 10;
};

struct RestaurantTables {
    int truck = 0;
    std::vector<ItemRow> items;
    // For each item, by row, the local levels at which it is meant to take its first, second and third upgrade. The
    // store keeps them for the tools that plan orders; play reads none of them, and the items rise only when bought
    // (unlike `ItemRow::upgradesAt`, which an item may not have as well).
    struct UpgradePlan {
        int first;
        int second;
        int third;
    };
    std::vector<UpgradePlan> upgradePlan;
    std::vector<RecipeRow> recipes;
    std::span<const ShiftRow> shifts;

    // For each level, the shift (from 0) that earns its key.
    std::vector<int> keyIndex;
    std::vector<int> keyStations;
    // The levels whose third shift is hard, and those that offer an extra shift.
    std::vector<int> hardLevels;
    std::vector<int> extraShifts;

    // For each item, where its card stands in the upgrade popup.
    std::vector<engine::Vec2> cards;
    // An item's picture stands 20 points above its card, unless it is listed here; `across` moves it to the right.
    struct Lift {
        int item;
        float points;
        float across = 0;
    };
    std::vector<Lift> pictureLifts;

    ShiftRules rules;

    // What a restaurant changes for all its shifts.
    float upgradePriceFactor = 1;
    // Tips and combo coins are paid this many times over.
    float tipsMultiplier = 1;
    float comboMultiplier = 1;
    // A coin goal is the row's value times this, cut to whole coins; so are a likes goal and a limit of seconds.
    double coinGoalScale = 1;
    double likeGoalScale = 1;
    double timeLimitScale = 1;
    // What a dish pays when the goal is not coins, for every row, in place of the row's.
    std::optional<int> dishCoins;
    // A limit of customers is the number in the row's orders, whatever the row states.
    bool customerLimitFromOrders = false;
    // When set, the first customer's delay is drawn from the random source of play on every set-up, also of a shift
    // that has no row, in place of the row's.
    struct Range {
        float from;
        float to;
    };
    std::optional<Range> firstDelayDrawn;
    // A patience or interval outside its range becomes `otherwise`, also the one that a shift without a row keeps.
    struct Kept {
        float from;
        float to;
        float otherwise;
    };
    std::optional<Kept> patienceKept;
    std::optional<Kept> intervalKept;
    // The unlock levels are stored once, with the first progress of the installation, in place of once in every run
    // of the game.
    bool unlockLevelsOnce = false;
};
