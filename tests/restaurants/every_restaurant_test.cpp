// What every restaurant in the catalog has to get right.
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <set>

#include "engine/core/format.h"
#include "foundation/language.h"
#include "foundation/progress.h"
#include "foundation/registry.h"
#include "foundation/screen.h"
#include "playtest/driver.h"
#include "playtest/kitchens.h"
#include "playtest/progress.h"
#include "restaurants/catalog_trucks.h"
#include "restaurants/kit/kitchen.h"
#include "restaurants/kit/restaurant_config.h"
#include "restaurants/script_mix.h"

using namespace engine;

namespace {

class EveryRestaurant : public testing::TestWithParam<int> {
protected:
    EveryRestaurant() { playtest::launch(); }

    const RestaurantTables& tables() const {
        return dynamic_cast<const RestaurantConfig&>(restaurantConfig(truck)).tables();
    }

    Kitchen& open(int level) const {
        playtest::reach(truck, level);
        playtest::openShift(truck, level, 1);
        return playtest::kitchen();
    }

    playtest::Session session;
    const int truck = GetParam();
    const int lastLevel = shippedLevelCount(truck);
};

// Some group knows the dish, and an unlocked station gives each of its layers.
bool canMake(const KitchenPlan& plan, int recipe) {
    std::set<int> given;
    for (const GroupPlan& group : plan) {
        if (group.gives) given.insert(group.gives->layer);
        if (group.then) given.insert(group.then->layer);
        for (const Route& also : group.alsoGives) given.insert(also.layer);
    }
    for (const GroupPlan& group : plan) {
        for (const Dish& dish : group.dishes) {
            const bool supplied = std::ranges::all_of(dish.layers, [&](int layer) { return given.contains(layer); });
            if (dish.recipe == recipe && supplied) return true;
        }
    }
    return false;
}

bool needsTaps(const GroupPlan& group) {
    if (group.kind == StationKind::Machine) return group.startsBy == StartsBy::Tap;
    return group.kind != StationKind::Stock || group.gives;
}

TEST_P(EveryRestaurant, HasARowForEveryShiftLevelAndItem) {
    ASSERT_EQ(std::ssize(tables().shifts), lastLevel * kShiftsPerLevel);
    for (int index = 0; const ShiftRow& row : tables().shifts) {
        EXPECT_EQ(std::pair(row.level, row.shift), std::pair(index / kShiftsPerLevel + 1, index % kShiftsPerLevel + 1));
        ++index;
    }
    for (const ItemRow& item : tables().items) {
        const std::string_view name = item.name;
        EXPECT_TRUE(item.price.empty() || (!name.empty() && name != "Item")) << item.picture << " has no name";
        // A player reads words, never an identifier such as "FryPan".
        static const std::regex kInnerCapital("[a-z][A-Z]");
        EXPECT_FALSE(std::regex_search(MultiLanguage(name), kInnerCapital)) << MultiLanguage(name);
    }
    EXPECT_EQ(std::ssize(tables().keyIndex), lastLevel);
    EXPECT_EQ(tables().keyStations.back(), lastLevel);
    EXPECT_EQ(std::ssize(tables().cards),
              std::ranges::count_if(tables().items, [](const ItemRow& item) { return !item.price.empty(); }));
}

// What the game knows of a restaurant before it reads its tables agrees with them, and with its kitchen and its map.
TEST_P(EveryRestaurant, StatesItsFactsAsItsTablesHaveThem) {
    const RestaurantFacts& facts = *findFacts(truck);
    EXPECT_EQ(facts.truck, tables().truck);
    EXPECT_EQ(open(1).style().truck, truck);
    EXPECT_EQ(std::ssize(tables().shifts), facts.levels * kShiftsPerLevel);
    // An item that is never bought may stay out of it, as it is unlocked again from the tables.
    ASSERT_LE(facts.cloud.items, std::ssize(tables().items));
    for (const ItemRow& left : std::span(tables().items).subspan(facts.cloud.items)) {
        EXPECT_TRUE(left.price.empty()) << left.picture << " would not be saved";
    }
    EXPECT_EQ(facts.cloud.recipes, std::ssize(tables().recipes));
    if (facts.map) {
        EXPECT_EQ(facts.map->worldNumber, truck);
        EXPECT_EQ(facts.map->levelCount(), facts.levels);
    } else {
        EXPECT_EQ(truck, kEventTruck) << "only the event has a screen of its own for a map";
    }
    EXPECT_STRNE(facts.name, "");
    EXPECT_TRUE(std::string_view(facts.welcome).starts_with("Welcome Chef! Let's ")) << facts.welcome;
}

// No dish is left out of every script.
TEST_P(EveryRestaurant, OrdersEveryDishSomewhere) {
    for (int id = kFirstRecipe; id < kFirstRecipe + std::ssize(tables().recipes); ++id) {
        EXPECT_NE(firstShiftOrdering(tables(), id), nullptr) << "dish " << id;
    }
}

TEST_P(EveryRestaurant, OrdersOnlyWhatTheKitchenCanMakeByThen) {
    KitchenPlan plan;
    int planLevel = 0;
    for (const ShiftRow& row : tables().shifts) {
        // Winning a level's first shift opens the next level, and with it that level's dishes.
        const int reached = std::min(row.level + (row.shift > 1 ? 1 : 0), lastLevel);
        if (std::exchange(planLevel, reached) != reached) plan = open(reached).describe();
        SCOPED_TRACE(format("shift %d.%d", row.level, row.shift));
        const auto orders = parseOrders(row.orders);
        EXPECT_TRUE(!orders.empty() && orders.size() <= CustOrder.size());
        for (const auto& order : orders) {
            EXPECT_LE(order.size(), 3u);
            for (int recipe : order) EXPECT_TRUE(getItemLevel(truck, recipe) > 0 && canMake(plan, recipe)) << recipe;
        }
    }
}

TEST_P(EveryRestaurant, ATapOnTheCentreOfAStationHitsIt) {
    playtest::reach(truck, lastLevel);
    playtest::upgradeKitchen(truck);
    playtest::openShift(truck, lastLevel, 1);
    const Kitchen& kitchen = playtest::kitchen();

    // With everything full and showing, the stations are most in each other's way.
    std::set<int> identities;
    for (const auto& group : kitchen.groups()) {
        for (Station* station : group->stations()) {
            EXPECT_TRUE(identities.insert(station->getIdentity()).second) << station->getIdentity() << " is used twice";
            station->setVisible(!station->isLocked());
            station->setIsItemReady(true);
        }
    }
    for (const GroupPlan& group : kitchen.describe()) {
        if (!needsTaps(group)) continue;
        for (const SlotPlan& slot : group.slots) {
            const Vec2 centre = kitchen.station(slot.identity)->worldCenter();
            const Station* hit = kitchen.stationAt(centre);
            EXPECT_EQ(hit ? hit->getIdentity() : kNoStation, slot.identity);
            EXPECT_TRUE((Rect{{}, kDesignSize}.contains(centre))) << slot.identity;
        }
    }
}

// The kit tells food, emitters and the kitchen's own layers apart by their tags, so those are the kitchen's only where
// it uses them as the kit means them.
TEST_P(EveryRestaurant, KeepsItsOwnTagsClearOfTheFoundations) {
    playtest::reach(truck, lastLevel);
    playtest::upgradeKitchen(truck);
    playtest::openShift(truck, lastLevel, 1);
    const Kitchen& kitchen = playtest::kitchen();

    for (const GroupPlan& group : kitchen.describe()) {
        Layers layers{group.secondStage};
        for (const std::optional<Route>& route : {group.gives, group.then}) {
            if (route) layers.push_back(route->layer);
        }
        for (const Dish& dish : group.dishes) layers.insert(layers.end(), dish.layers.begin(), dish.layers.end());
        for (int layer : layers) EXPECT_FALSE(isFoundationTag(layer)) << "layer " << layer << " of " << group.identity;
    }
    const std::set<int> partTags{kTagEmptyLayer, kTagRunningLayer, kTagFixedLayer, kTagRaw, kTagCooked, kTagBurnt};
    kitchen.playLayer().walk([&](Node& node) {
        const int tag = node.tag();
        if (!isFoundationTag(tag) || tag == kTagGlitter) return;
        if (partTags.contains(tag)) {
            EXPECT_TRUE(dynamic_cast<Part*>(&node)) << "a node tagged " << tag << " that is no part";
        } else if (tag == kTagSteam || tag == kTagSmoke) {
            EXPECT_TRUE(dynamic_cast<ParticleSystem*>(&node)) << "a node tagged " << tag << " that is no emitter";
        } else {
            ADD_FAILURE() << "a node in the play layer tagged " << tag;
        }
    });
}

TEST_P(EveryRestaurant, EveryDishAndItemHasAPictureOfItsOwn) {
    playtest::reach(truck, 1);
    std::vector<std::string> pictures;
    for (const RecipeRow& recipe : tables().recipes) pictures.push_back(recipe.picture);
    EXPECT_EQ(std::set(pictures.begin(), pictures.end()).size(), pictures.size());
    for (const ItemRow& item : tables().items) {
        if (!item.price.empty()) pictures.push_back(item.picture);
    }
    for (const std::string& picture : pictures) EXPECT_EQ(getSpriteFrame(picture).name, picture);
}

INSTANTIATE_TEST_SUITE_P(Catalog, EveryRestaurant, testing::ValuesIn(catalogTrucks()),
                         [](const auto& info) { return truckTestName(info.param); });

}  // namespace
