/*
 * Turns one restaurant's tables into what the game reads: items with their levels, the stored
 * progress and unlock levels, and the goals, pace and orders of a shift. The tables count levels
 * from the restaurant's own first one, and levelBase_ is added where a number must fit the count
 * across restaurants. CMNCfgOnLevelScreenT brings the store and the items up to date;
 * setLevelTarget and generateOrders then each look up the row of a shift and pass its values on to
 * the level's shared state.
 */
#include "restaurants/kit/restaurant_config.h"

#include <algorithm>

#include "engine/core/format.h"
#include "engine/core/random.h"
#include "engine/io/store.h"
#include "state/progress.h"
#include "state/stored.h"

using namespace engine;

namespace {

constexpr int kLocked = -1;
constexpr int kHardShift = 3;
constexpr float kPictureLift = 20;
// An item on a schedule rises to its second and third level.
constexpr int kScheduledLevels = 3;

// Both ends are inside. A time outside is replaced by `otherwise`, not by the nearer end: with 5
// to 10 and otherwise 7, 10 stays 10 but 12 becomes 7.
float keptInRange(float seconds, const std::optional<RestaurantTables::Kept>& kept) {
    return kept && (seconds < kept->from || seconds > kept->to) ? kept->otherwise : seconds;
}

bool lists(const std::vector<int>& levels, int level) {
    return std::ranges::find(levels, level) != levels.end();
}

// Null for an index outside the rows, below 0 included, so callers can try an id without checking
// it first. The pointer leads into the vector and lasts only as long as its rows stay put.
template <class Row>
const Row* rowAt(const std::vector<Row>& rows, int index) {
    return index >= 0 && index < std::ssize(rows) ? &rows[index] : nullptr;
}

}  // namespace

// Spaces part the orders and a plus parts the dishes of one order. Dishes are numbered from 1, so
// "1+12 3" gives two orders: kFirstRecipe with kFirstRecipe + 11, and then kFirstRecipe + 2 alone.
std::vector<std::vector<int>> parseOrders(std::string_view orders) {
    std::vector<std::vector<int>> parsed;
    char previous = ' ';
    int number = 0;
    for (char letter : orders) {
        if (letter != ' ' && letter != '+') {
            if (previous == ' ') parsed.emplace_back();
            if (previous == ' ' || previous == '+') {
                parsed.back().emplace_back();
                number = 0;
            }
            number = number * 10 + (letter - '0');
            // Written anew after each digit, so the dish is complete wherever the number ends:
            // "12" first stores kFirstRecipe, then kFirstRecipe + 11.
            parsed.back().back() = kFirstRecipe - 1 + number;
        }
        previous = letter;
    }
    return parsed;
}

// An item's id is its place in the table, so moving a row changes the meaning of stored progress.
// lastItem_ ends at the last row with a price, and at -1 if no row has one. levelBase_ reads
// tables_, which must therefore be declared before it in the class.
RestaurantConfig::RestaurantConfig(RestaurantTables tables)
    : tables_(std::move(tables)), levelBase_(getLevelNumPref(tables_.truck)), lastItem_(-1) {
    for (const ItemRow& row : tables_.items) {
        const int id = static_cast<int>(items_.size());
        if (!row.price.empty()) lastItem_ = id;
        items_.push_back({.id = id,
                          .name = row.name,
                          .unlockLevel = levelBase_ + row.unlock,
                          .upgradePrice = row.price,
                          .coinValue = row.coins,
                          .cookTime = row.cook,
                          .burnTime = row.burn,
                          .capacity = row.capacity});
    }
}

// The order matters: everyInit compares against the unlock levels that setCommonConfig may just
// have written, and updateItemLevel copies the levels that everyInit may just have raised.
void RestaurantConfig::CMNCfgOnLevelScreenT() {
    setCommonConfig();
    everyInit();
    updateItemLevel();
    setItemRange(0, lastItem());
    setRecipeRange(kFirstRecipe, lastRecipe());
}

// Two marks are kept, because starting progress again would wipe it. With unlockLevelsOnce the
// second mark is looked at in the first run only; without it, a store that has the first mark but
// not the second still gets its unlock levels.
void RestaurantConfig::setCommonConfig() {
    const bool isFirstRun = firstTime(format("Truck_%d_InitOnce", truck()));
    if (isFirstRun) startProgress();
    if (tables_.unlockLevelsOnce && !isFirstRun) return;
    if (firstTime(format("TruckItemUnlock_%d_InitOnce", truck()))) writeUnlockLevels();
}

void RestaurantConfig::startProgress() const {
    const int levels = static_cast<int>(tables_.keyIndex.size());
    setTruckLevels(truck(), levels);
    for (int level = 1; level <= levels; ++level) {
        setTruckSubLevel(truck(), level, 0);
        setLevelKeyAnim(truck(), level, kKeyNone);
        store().setInt(format("HUDTruckScore_%d_%d", truck(), level), 0);
    }
    for (int id : unlockableIds()) setItemLevel(truck(), id, kLocked);
}

void RestaurantConfig::writeUnlockLevels() {
    for (const Item& item : items_) setItemUnlockLevel(truck(), item.id, item.unlockLevel);
    for (int item = 0; item <= lastItem(); ++item) {
        const ItemRow& row = tables_.items[item];
        if (!row.upgradesAt) continue;
        // The store counts the levels that come before.
        const auto [second, third] = *row.upgradesAt;
        // The unlock goes in as the table has it, while the other two are lowered by one: upgrades
        // at 5 and 9 are passed as 4 and 8.
        setItemUpgradeLevel(truck(), item, row.unlock, second - 1, third - 1, levelBase_);
    }
    for (std::size_t item = 0; item < tables_.upgradePlan.size(); ++item) {
        const RestaurantTables::UpgradePlan& plan = tables_.upgradePlan[item];
        setItemUpgradeLevel(truck(), static_cast<int>(item), plan.first, plan.second, plan.third, levelBase_);
    }
    for (int id = kFirstRecipe; id <= lastRecipe(); ++id) {
        setItemUnlockLevel(truck(), id, levelBase_ + findRecipe(id)->unlock);
    }
}

// Levels only rise here. Anything at 0 or below, as kLocked is, goes to 1 once the player's reach
// covers its unlock level.
void RestaurantConfig::everyInit() {
    const int reach = getReachLevel(truck());
    for (int id : unlockableIds()) {
        if (getItemUnlockLevel(truck(), id) <= reach && getItemLevel(truck(), id) <= 0) setItemLevel(truck(), id, 1);
    }
    for (int item = 0; item <= lastItem(); ++item) {
        if (!tables_.items[item].upgradesAt) continue;
        // Going upwards, and only from the level just below, lets an item climb twice in one call:
        // at 1 with both upgrades due it becomes 2 and then 3. One that is still locked stays so.
        for (int level = 2; level <= kScheduledLevels; ++level) {
            const bool isDue = getItemUpgradeLevel(truck(), item, level) <= reach;
            if (isDue && getItemLevel(truck(), item) == level - 1) setItemLevel(truck(), item, level);
        }
    }
}

std::vector<int> RestaurantConfig::unlockableIds() const {
    std::vector<int> ids;
    for (int id = 0; id <= lastItem(); ++id) ids.push_back(id);
    for (int id = kFirstRecipe; id <= lastRecipe(); ++id) ids.push_back(id);
    return ids;
}

// items_ holds copies, so a level changed in the store shows in getItemDetails and getImageNameT
// only after this has run again.
void RestaurantConfig::updateItemLevel() {
    for (Item& item : items_) item.level = getItemLevel(truck(), item.id);
}

Item RestaurantConfig::getItemDetails(int item) const {
    const Item* found = rowAt(items_, item);
    return found ? *found : Item{};
}

std::string RestaurantConfig::getItemName(int itemOrRecipe) const {
    if (const ItemRow* item = findItem(itemOrRecipe)) return item->name;
    if (const RecipeRow* recipe = findRecipe(itemOrRecipe)) return recipe->name;
    return phrase("Item");
}

std::string RestaurantConfig::getImageNameT(int itemOrRecipe) const {
    if (const ItemRow* item = findItem(itemOrRecipe)) {
        const auto& pictures = item->pictureByLevel;
        if (pictures.empty()) return item->picture;
        const int level = items_[itemOrRecipe].level;
        // Level 1 has the first picture. A level without a picture of its own, a locked item's -1
        // included, shows the last one.
        return level >= 1 && level <= std::ssize(pictures) ? pictures[level - 1] : pictures.back();
    }
    if (const RecipeRow* recipe = findRecipe(itemOrRecipe)) return recipe->picture;
    return {};
}

std::vector<int> RestaurantConfig::getIngredients(int recipe, bool withContainer) const {
    const RecipeRow* row = findRecipe(recipe);
    if (!row) return {};
    std::vector<int> ingredients = row->ingredients;
    // The container goes second, right after the first ingredient, so a recipe that has one needs
    // at least one ingredient: 4 and 7 with container 9 become 4, 9, 7.
    if (withContainer && row->container != kNoItem) ingredients.insert(ingredients.begin() + 1, row->container);
    return ingredients;
}

std::vector<Vec2> RestaurantConfig::getUpgradePOST(int variant) const {
    std::vector<Vec2> points = tables_.cards;
    if (variant == 0) return points;
    for (Vec2& point : points) point.y += kPictureLift;
    // A listed item gets its own lift in place of the common one, which is taken off again: a card
    // at height 100 with a lift of 35 goes to 120 and then to 135. `at` throws if the item has no
    // card.
    for (const auto& lift : tables_.pictureLifts) {
        points.at(lift.item).x += lift.across;
        points.at(lift.item).y += lift.points - kPictureLift;
    }
    return points;
}

void RestaurantConfig::setLevelTarget(int level, int shift) {
    // Cleared first, so that a shift without a row does not keep the goals or the multiplier of
    // the one before.
    setMultiplier(0);
    setLevelGoals({}, {});
    if (const auto& drawn = tables_.firstDelayDrawn) {
        setFCustSpawn(randomFloat(drawn->from, drawn->to));
    }
    // They must not follow the player into another restaurant.
    setTipsMultiper(tables_.tipsMultiplier);
    setComboMultiper(tables_.comboMultiplier);
    const ShiftRow* row = findShift(level, shift);
    if (row) setRowTarget(*row);
    // Read back only now, since the row has just set both times; any earlier, the row would
    // overwrite the corrected values.
    setCustWaitTime(keptInRange(CustWaitTime, tables_.patienceKept));
    setNextCustTime(keptInRange(NextCustTime, tables_.intervalKept));
}

void RestaurantConfig::setRowTarget(const ShiftRow& row) {
    std::vector<int> types = {row.goal.kind, row.limit.kind};
    // A special goal adds a type but no value, so types can be one longer than values.
    if (row.special != goals::kFree) types.push_back(row.special);
    std::vector<int> values = {row.goal.value, row.limit.value};
    setCustWaitTime(row.patience);
    setNextCustTime(row.interval);
    // A delay that was drawn at random has been set already, and the row's must not replace it.
    if (!tables_.firstDelayDrawn) setFCustSpawn(row.firstDelay);
    if (row.goal.kind != kGoalCoins) {
        setMultiplier(tables_.dishCoins.value_or(row.dishCoins));
    } else {
        // The cast drops the fraction: 25 scaled by 1.5 is 37.
        values[kMainGoal] = static_cast<int>(row.goal.value * tables_.coinGoalScale);
    }
    if (row.goal.kind == kGoalLikes) values[kMainGoal] = static_cast<int>(row.goal.value * tables_.likeGoalScale);
    if (row.limit.kind == kGoalTime) values[kLimit] = static_cast<int>(row.limit.value * tables_.timeLimitScale);
    if (tables_.customerLimitFromOrders && row.limit.kind == kGoalCustomers) {
        // Orders are counted, not dishes, so "1+2 3 4" makes a limit of three customers, and never
        // more than CustOrder's size.
        values[kLimit] = static_cast<int>(std::min(parseOrders(row.orders).size(), CustOrder.size()));
    }
    setLevelGoals(std::move(types), std::move(values));
}

void RestaurantConfig::generateOrders(int level, int shift) {
    const ShiftRow* row = findShift(level, shift);
    // Without a row the orders are emptied, not left as they were.
    setCustOrders(row ? parseOrders(row->orders) : std::vector<std::vector<int>>{});
}

int RestaurantConfig::getKeyIndex(int level) const {
    // This level counts from 1 within the restaurant, without levelBase_; 0 or one past the list
    // gives 0.
    const int* shift = rowAt(tables_.keyIndex, level - 1);
    return shift ? *shift : 0;
}

int RestaurantConfig::getHardLevelIndex(int level) const {
    return lists(tables_.hardLevels, level) ? kHardShift : 0;
}

int RestaurantConfig::ExtraShiftIndex(int level) const {
    return lists(tables_.extraShifts, level) ? 1 : 0;
}

const ItemRow* RestaurantConfig::findItem(int id) const {
    return rowAt(tables_.items, id);
}

const RecipeRow* RestaurantConfig::findRecipe(int id) const {
    return rowAt(tables_.recipes, id - kFirstRecipe);
}

const ShiftRow* RestaurantConfig::findShift(int level, int shift) const {
    for (const ShiftRow& row : tables_.shifts) {
        // Here the level includes levelBase_: with a base of 40, a row for level 3 answers to 43.
        // The first matching row wins.
        if (levelBase_ + row.level == level && row.shift == shift) return &row;
    }
    return nullptr;
}
