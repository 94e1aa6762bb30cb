#include "restaurants/kit/restaurant_config.h"

#include <gmock/gmock.h>

#include <set>

#include "engine/core/format.h"
#include "state/dispatch.h"
#include "state/language.h"
#include "state/level_state.h"
#include "state/progress.h"
#include "state/registry.h"
#include "state/stored.h"
#include "support/engine_test.h"

using namespace goals;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using RestaurantConfigTest = EngineTest;

std::vector<int> unlocked() {
    CMNCfgOnLevelScreen(1);
    std::vector<int> ids;
    for (int id = 0; id <= RecipeEnd; id = id == ItemEnd ? RecipeStart : id + 1) {
        if (getItemLevel(1, id) > 0) ids.push_back(id);
    }
    return ids;
}

TEST_F(RestaurantConfigTest, UnlocksWhatIsReachedAndKeepsUpgradesAndProgress) {
    EXPECT_THAT(unlocked(), IsEmpty());
    setReachLevel(1, 1);
    EXPECT_THAT(unlocked(), ElementsAre(0, 1, 2, 3, 4, 501, 502));
    setItemLevel(1, 2, 2);
    setTruckSubLevel(1, 1, 3);
    setReachLevel(1, 3);
    EXPECT_THAT(unlocked(), ElementsAre(0, 1, 2, 3, 4, 5, 501, 502, 503));
    EXPECT_EQ(CMNGetItemDetails(2, 1).level, 2);
    EXPECT_EQ(getTruckSubLevel(1, 1), 3);
}

TEST_F(RestaurantConfigTest, ListsTheContainerAfterTheBaseAndAnswersUnknownIds) {
    const Restaurant& config = restaurantConfig(1);
    EXPECT_THAT(config.getIngredients(504, false), ElementsAre(0, 5, 6));
    EXPECT_THAT(config.getIngredients(504, true), ElementsAre(0, 1, 5, 6));
    EXPECT_THAT(config.getIngredients(501, true), ElementsAre(4));
    EXPECT_THAT(config.getIngredients(507, true), IsEmpty());
    EXPECT_EQ(config.getItemName(9), "Item");
    EXPECT_EQ(config.getImageNameT(-1), "");
    EXPECT_EQ(config.getKeyIndex(11), 0);
    EXPECT_EQ(config.getUpgradePOST(1)[0].y, 432);
    EXPECT_EQ(config.getUpgradePOST(1)[1].y, 452);
}

TEST_F(RestaurantConfigTest, InstallsAShiftByItsGlobalLevelAndLeavesNothingOfTheLast) {
    static constexpr ShiftRow kShifts[] = {{1, 1, likes(7), seconds(60), kNoBurn, 22, 4.5, 2, "2 11+1+10"},
                                           {1, 2, coins(90), customers(5), kFree, 24, 5, 3, "1"}};
    RestaurantConfig config({.truck = 2, .shifts = kShifts});
    const auto install = [&](int level, int shift) {
        config.setLevelTarget(level, shift);
        config.generateOrders(level, shift);
    };

    install(11, 1);
    EXPECT_THAT(LevelGoalType, ElementsAre(kGoalLikes, kGoalTime, kGoalNoBurn));
    EXPECT_THAT(LevelGoalValue, ElementsAre(7, 60));
    EXPECT_THAT(CustOrder[1], ElementsAre(511, 501, 510));
    EXPECT_EQ(Multiplier, 10);

    install(11, 2);
    EXPECT_THAT(LevelGoalType, ElementsAre(kGoalCoins, kGoalCustomers));
    EXPECT_THAT(CustOrder[1], IsEmpty());
    EXPECT_EQ(Multiplier, 0);

    install(1, 1);
    EXPECT_THAT(LevelGoalType, IsEmpty());
    EXPECT_THAT(CustOrder[0], IsEmpty());
}

TEST_F(RestaurantConfigTest, CookAndBurnTimesKeepTheirFractionsOfASecond) {
    RestaurantConfig config({.truck = 2, .items = {{.price = {0, 10}, .cook = {3.35f, 1.5f}, .burn = {1.1f, 6}}}});
    const Item item = config.getItemDetails(0);
    EXPECT_THAT(item.cookTime, ElementsAre(3.35f, 1.5f));
    EXPECT_THAT(item.burnTime, ElementsAre(1.1f, 6.f));
}

// Late restaurants pay more, ask for a share of the coins that their rows state, and let the first customer come at a
// random moment, also on a shift that has no row.
TEST_F(RestaurantConfigTest, TheTablesCanScaleCoinGoalsMultiplyTipsAndDrawTheFirstDelay) {
    static constexpr ShiftRow kShifts[] = {{1, 1, coins(275), seconds(35), kNoLoss, 19, 3, 9, "1"},
                                           {1, 2, likes(8), customers(8), kFree, 23, 4.4f, 9, "1 2+3 1"}};
    RestaurantConfig config({.truck = 2,
                             .shifts = kShifts,
                             .tipsMultiplier = 3,
                             .comboMultiplier = 2,
                             .coinGoalScale = 0.3,
                             .customerLimitFromOrders = true,
                             .firstDelayDrawn = {{2.5f, 3}}});
    std::set<float> delays;
    for (int shift : {1, 2, 3}) {
        setTipsMultiper(1);
        setComboMultiper(1);
        setFCustSpawn(0);
        config.setLevelTarget(11, shift);
        EXPECT_EQ(TipsMultiper, 3);
        EXPECT_EQ(ComboMultiper, 2);
        EXPECT_GE(FCustSpawn, 2.5f);
        EXPECT_LT(FCustSpawn, 3);
        delays.insert(FCustSpawn);
        const std::vector<std::vector<int>> goals{{82, 35}, {8, 3}, {}};
        EXPECT_EQ(LevelGoalValue, goals[shift - 1]);
    }
    EXPECT_EQ(delays.size(), 3u);

    RestaurantConfig plain({.truck = 2, .shifts = kShifts});
    plain.setLevelTarget(11, 1);
    EXPECT_THAT(LevelGoalValue, ElementsAre(275, 35));
    EXPECT_EQ(FCustSpawn, 9);
    EXPECT_EQ(TipsMultiper, 1);
    EXPECT_EQ(plain.upgradePriceFactor(), 1);
}

// Later restaurants also scale likes goals and limits of seconds, pay a dish of their own on goals that are not coins,
// and put a patience or interval that falls out of range back to a fixed one, also the one kept by a shift without a
// row.
TEST_F(RestaurantConfigTest, TheTablesCanScaleLikesAndTimePayADishAndKeepTimingInRange) {
    static constexpr ShiftRow kShifts[] = {{1, 1, likes(9), seconds(66), kFree, 19, 3, 9, "1"},
                                           {1, 2, dishes(8), seconds(55), kFree, 50, 0.5f, 9, "1"},
                                           {1, 3, coins(300), customers(5), kFree, 19, 3, 9, "1"}};
    RestaurantConfig config({.truck = 2,
                             .shifts = kShifts,
                             .likeGoalScale = 0.9,
                             .timeLimitScale = 1.1,
                             .dishCoins = 20,
                             .patienceKept = {{5, 45, 25}},
                             .intervalKept = {{1, 7, 3}}});
    config.setLevelTarget(11, 1);
    EXPECT_THAT(LevelGoalValue, ElementsAre(8, 72));
    EXPECT_EQ(Multiplier, 20);
    EXPECT_EQ(CustWaitTime, 19);
    config.setLevelTarget(11, 2);
    EXPECT_THAT(LevelGoalValue, ElementsAre(8, 60));
    EXPECT_EQ(CustWaitTime, 25);
    EXPECT_EQ(NextCustTime, 3);
    config.setLevelTarget(11, 3);
    EXPECT_THAT(LevelGoalValue, ElementsAre(300, 5));
    EXPECT_EQ(Multiplier, 0);
    setCustWaitTime(60);
    setNextCustTime(0);
    config.setLevelTarget(12, 1);
    EXPECT_THAT(LevelGoalValue, IsEmpty());
    EXPECT_EQ(CustWaitTime, 25);
    EXPECT_EQ(NextCustTime, 3);
}

// A storage whose picture grows with its upgrades; any level beyond the list, or none, shows the last.
TEST_F(RestaurantConfigTest, AnItemsIconCanFollowItsLevel) {
    ItemRow storage{.picture = "Storage.png", .price = {0, 10, 20}};
    storage.pictureByLevel = {"Storage1.png", "Storage2.png", "Storage3.png"};
    RestaurantConfig config({.truck = 1, .items = {storage, {.picture = "Plain.png", .price = {0}}}});
    const auto iconAt = [&](int level) {
        setItemLevel(1, 0, level);
        config.updateItemLevel();
        return config.getImageNameT(0);
    };
    EXPECT_EQ(iconAt(1), "Storage1.png");
    EXPECT_EQ(iconAt(2), "Storage2.png");
    EXPECT_EQ(iconAt(-1), "Storage3.png");
    EXPECT_EQ(config.getImageNameT(1), "Plain.png");
}

// An item that is never bought rises to its second and third level as the player reaches them; others stay. Items 3
// and 4 are those that restaurant 1 lets rise to a third level.
TEST_F(RestaurantConfigTest, ItemsOnAScheduleRiseByThemselves) {
    const ItemRow plain{.price = {0, 10, 20}};
    ItemRow scheduled = plain;
    scheduled.upgradesAt = {{3, 5}};
    RestaurantConfig config(
        {.truck = 1, .items = {plain, plain, plain, scheduled, plain}, .keyIndex = {0, 0, 0, 0, 0}});
    config.CMNCfgOnLevelScreenT();
    const auto levels = [&](int reach) {
        setReachLevel(1, reach);
        config.CMNCfgOnLevelScreenT();
        return std::vector{getItemLevel(1, 3), getItemLevel(1, 4)};
    };
    EXPECT_THAT(levels(2), ElementsAre(1, 1));
    EXPECT_THAT(levels(3), ElementsAre(2, 1));
    EXPECT_THAT(levels(4), ElementsAre(2, 1));
    EXPECT_THAT(levels(5), ElementsAre(3, 1));
}

// An upgrade plan is only kept in the store, one past each planned level, global; nothing rises by it.
TEST_F(RestaurantConfigTest, AnUpgradePlanIsStoredAndRaisesNothing) {
    constexpr int kTruck = 3;
    const ItemRow plain{.price = {0, 10, 20}};
    RestaurantConfig config(
        {.truck = kTruck, .items = {plain, plain}, .upgradePlan = {{4, 18, 25}, {1, 2, 3}}, .keyIndex = {0, 0, 0}});
    config.CMNCfgOnLevelScreenT();
    const int base = getLevelNumPref(kTruck);
    std::vector<int> stored;
    for (int item : {0, 1}) {
        for (int upgrade : {1, 2, 3}) stored.push_back(getItemUpgradeLevel(kTruck, item, upgrade) - base);
    }
    EXPECT_THAT(stored, ElementsAre(5, 19, 26, 2, 3, 4));
    setReachLevel(kTruck, base + 3);
    config.CMNCfgOnLevelScreenT();
    EXPECT_THAT((std::vector{getItemLevel(kTruck, 0), getItemLevel(kTruck, 1)}), ElementsAre(1, 1));
}

// The unlock levels are stored in every run of the game, or, when the tables say so, only with the first progress: a
// later run keeps what the store holds, and a store whose progress was begun by an older game gets none.
TEST_F(RestaurantConfigTest, UnlockLevelsCanBeStoredOnceForAllRuns) {
    const ItemRow plain{.unlock = 4, .price = {0, 10, 20}};
    for (const bool once : {false, true}) {
        SCOPED_TRACE(once ? "once" : "every run");
        const int truck = once ? 5 : 4;
        RestaurantConfig config({.truck = truck, .items = {plain}, .keyIndex = {0, 0, 0, 0}, .unlockLevelsOnce = once});
        const int base = getLevelNumPref(truck);
        config.CMNCfgOnLevelScreenT();
        EXPECT_EQ(getItemUnlockLevel(truck, 0), base + 4);
        setItemUnlockLevel(truck, 0, base + 2);
        saveBool(engine::format("TruckItemUnlock_%d_InitOnce", truck), false);
        config.CMNCfgOnLevelScreenT();
        EXPECT_EQ(getItemUnlockLevel(truck, 0), once ? base + 2 : base + 4);
    }
    saveBool("Truck_6_InitOnce", true);
    RestaurantConfig older({.truck = 6, .items = {plain}, .keyIndex = {0}, .unlockLevelsOnce = true});
    older.CMNCfgOnLevelScreenT();
    EXPECT_EQ(getItemUnlockLevel(6, 0), 0);
}

// An item's picture stands 20 points above its card, or as its lift says, up and across.
TEST_F(RestaurantConfigTest, APictureStandsAboveItsCardOrWhereItsLiftPutsIt) {
    const RestaurantConfig config(
        {.truck = 2, .cards = {{100, 50}, {200, 50}, {300, 50}}, .pictureLifts = {{1, 30}, {2, 0, 10}}});
    EXPECT_THAT(config.getUpgradePOST(0),
                ElementsAre(engine::Vec2{100, 50}, engine::Vec2{200, 50}, engine::Vec2{300, 50}));
    EXPECT_THAT(config.getUpgradePOST(1),
                ElementsAre(engine::Vec2{100, 70}, engine::Vec2{200, 80}, engine::Vec2{310, 50}));
}

// One English word for two things: each restaurant's is translated as its own, and shows as the word in English.
TEST_F(RestaurantConfigTest, AnItemNameThatOtherRestaurantsShareHasTranslationsOfItsOwn) {
    constexpr int kGerman = 10;
    const struct {
        int truck;
        int item;
        const char* english;
        const char* german;
    } kCases[] = {
        {14, 3, "Boiler", "Schokoladentopf"},   {19, 5, "Boiler", "Reiskocher"}, {31, 12, "Boiler", "Soßentopf"},
        {32, 3, "Boiler", "Currytopf"},         {35, 5, "Cooker", "Reiskocher"}, {43, 1, "Cooker", "Nudelkocher"},
        {39, 5, "Boiler", "Meeresfrüchtetopf"},
    };
    loadLanguage();
    for (const auto& [truck, item, english, german] : kCases) {
        selectRunningTruck(truck);
        const std::string name = CMNGetItemName(item);
        selectLanguage(0);
        EXPECT_EQ(MultiLanguage(name), english) << truck;
        selectLanguage(kGerman);
        EXPECT_EQ(MultiLanguage(name), german) << truck;
    }
    selectLanguage(0);
}

}  // namespace
