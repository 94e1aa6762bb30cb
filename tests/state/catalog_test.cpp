// The state room asks the catalog that it is handed, without the rooms above it.
#include <gtest/gtest.h>

#include "app/catalog.h"
#include "engine/scene/node.h"
#include "state/progress.h"
#include "state/registry.h"

namespace {

constexpr RestaurantFacts kFirst{.truck = 5, .levels = 30, .name = "First", .welcome = ""};
constexpr RestaurantFacts kSecond{.truck = 2, .levels = 20, .name = "Second", .comesWithTheGame = true, .welcome = ""};
constexpr RestaurantFacts kThird{.truck = 9, .levels = 40, .name = "Third", .welcome = ""};
constexpr RestaurantFacts kEvent{.truck = kEventTruck, .levels = 10, .name = "Event", .welcome = ""};

const RestaurantEntry kEntries[] = {{5, &kFirst, nullptr, nullptr},
                                    {kEventTruck, &kEvent, nullptr, nullptr},
                                    {2, &kSecond, nullptr, nullptr},
                                    {9, &kThird, nullptr, nullptr}};

class HandedCatalog : public testing::Test {
protected:
    void SetUp() override { setCatalog({.restaurants = kEntries}); }
    void TearDown() override { installCatalog(); }
};

TEST_F(HandedCatalog, OrdersTheRestaurantsAndNumbersTheirLevelsInCatalogOrder) {
    EXPECT_EQ(TruckSequence, (std::vector<int>{5, 2, 9}));
    EXPECT_EQ(TruckStartLevelNum, (std::vector<int>{1, 31, 51}));
    EXPECT_EQ(TruckNumberDownloadable, (std::vector<int>{1, 0, 1}));
    // A number that the catalog does not list stands after all but the last; the event and numbers below 1 before all.
    for (const auto& [truck, before] : {std::pair{5, 0}, {2, 30}, {9, 50}, {7, 50}, {kEventTruck, 0}, {0, 0}}) {
        EXPECT_EQ(getLevelNumPref(truck), before) << truck;
    }
    EXPECT_EQ(findFacts(2), &kSecond);
    EXPECT_EQ(findFacts(7), nullptr);
}

TEST_F(HandedCatalog, HandedAgainItForgetsTheEarlierOne) {
    setCatalog({});
    EXPECT_TRUE(TruckSequence.empty());
    EXPECT_EQ(getLevelNumPref(5), 0);
    EXPECT_EQ(makeWorldMap(1), nullptr);
    EXPECT_EQ(findRestaurant(5), nullptr);
}

}  // namespace
