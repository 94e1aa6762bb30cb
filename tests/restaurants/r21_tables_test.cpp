// Restaurant 21's tables: what its shifts promise the player and what its configuration answers.
#include <gmock/gmock.h>

#include <algorithm>
#include <array>

#include "restaurants/r21/t21_cfg.h"
#include "script_mix.h"
#include "state/level_state.h"
#include "support/engine_test.h"

using namespace r21;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using Restaurant21Test = EngineTest;

// Both ends belong to the range, and the test works on the numbers of the ids, so the recipes of
// one family must stay numbered in a row between first and last. An empty order gives false.
bool holds(const std::vector<int>& order, int first, int last) {
    return std::ranges::any_of(order, [&](int recipe) { return recipe >= first && recipe <= last; });
}

// Over all ninety scripts: how many customers and dishes, how many orders of one, two and three dishes, and the mixes
// that make the kitchen run from station to station.
TEST_F(Restaurant21Test, TheScriptsKeepTheirCountsAndMixes) {
    const T21_Cfg config;
    ASSERT_EQ(config.tables().shifts.size(), 90u);
    int customers = 0;
    int dishes = 0;
    int juices = 0;
    int riceAndDuck = 0;
    int threeOfAKind = 0;
    // The braces set the three counters to zero before they are incremented.
    std::array<int, 3> sizes{};
    for (const ShiftRow& shift : config.tables().shifts) {
        const auto orders = parseOrders(shift.orders);
        SCOPED_TRACE(testing::Message() << shift.level << "." << shift.shift);
        EXPECT_GE(orders.size(), 8u);
        EXPECT_LE(orders.size(), 26u);
        for (const auto& order : orders) {
            ++customers;
            dishes += static_cast<int>(order.size());
            // An order of one dish is counted at index 0. The array has room for one to three
            // dishes only; an empty order would wrap round to a huge index.
            ++sizes[order.size() - 1];
            // Counts orders and not glasses: an order with two juices adds 1.
            juices += std::ranges::count(order, kJuice) > 0 ? 1 : 0;
            riceAndDuck += holds(order, kRice, kRiceCombo) && holds(order, kDuckAsparagusSauce, kDuckBunAsparagus);
            // The size is tested first, so the count is made only for orders of three; all three
            // dishes must equal the first.
            threeOfAKind += order.size() == 3 && std::ranges::count(order, order.front()) == 3;
            // From level 10 on, a customer who wants a single dish must ask for one of these
            // three.
            if (shift.level >= 10 && order.size() == 1) {
                EXPECT_THAT(order, testing::ElementsAre(testing::AnyOf(kRiceCombo, kDuckBun, kPekingDuck)));
            }
        }
    }
    EXPECT_EQ(customers, 1378);
    // The totals check each other: 71 + 853 + 454 = 1378 customers, and 71 + 2 * 853 + 3 * 454 =
    // 3139 dishes.
    EXPECT_EQ(dishes, 3139);
    // The extra parentheses keep the macro from splitting its arguments at the commas inside the
    // braces.
    EXPECT_EQ(sizes, (std::array{71, 853, 454}));
    EXPECT_EQ(threeOfAKind, 87);
    EXPECT_EQ(juices, 761);
    EXPECT_EQ(riceAndDuck, 332);
}

TEST_F(Restaurant21Test, SetsItsTargets) {
    T21_Cfg config;
    const int base = config.levelBase();
    config.setLevelTarget(base + 1, 1);
    EXPECT_THAT(LevelGoalType, ElementsAre(kGoalDishes, kGoalCustomers));
    EXPECT_THAT(LevelGoalValue, ElementsAre(9, 8));
    EXPECT_FLOAT_EQ(NextCustTime, 4.5);
    EXPECT_FLOAT_EQ(FCustSpawn, 3);
    EXPECT_EQ(Multiplier, 10);

    config.setLevelTarget(base + 16, 3);
    EXPECT_THAT(LevelGoalType, ElementsAre(kGoalLikes, kGoalTime, kGoalNoLostCustomer));
    // The likes and the time have values; the third kind has none, so this list is one shorter
    // than the list of kinds.
    EXPECT_THAT(LevelGoalValue, ElementsAre(15, 60));
    config.setLevelTarget(base + 21, 3);
    EXPECT_FLOAT_EQ(CustWaitTime, 27);
    config.setLevelTarget(base + 26, 1);
    EXPECT_THAT(LevelGoalType, ElementsAre(kGoalCoins, kGoalCustomers));
    EXPECT_THAT(LevelGoalValue, ElementsAre(1398, 24));
}

TEST_F(Restaurant21Test, AnswersItsLookUps) {
    const T21_Cfg config;
    EXPECT_THAT(config.getIngredients(kPekingDuck, false), ElementsAre(kRawDuck, kRawBun, kAsparagus, kSauce));
    EXPECT_THAT(config.getIngredients(kJuice, true), ElementsAre(kJuiceGlass));
    // For kDuck the answer is an empty list, which callers must be ready for.
    EXPECT_THAT(config.getIngredients(kDuck, false), IsEmpty());
    EXPECT_EQ(config.getKeyIndex(5), 2);
    EXPECT_EQ(config.getHardLevelIndex(4), 3);
    EXPECT_EQ(config.getHardLevelIndex(28), 2);
    EXPECT_EQ(config.getHardLevelIndex(29), 2);
    // The last level answers 0 although the two before it answer 2, so the number does not simply
    // grow with the level.
    EXPECT_EQ(config.getHardLevelIndex(30), 0);
    EXPECT_EQ(config.ExtraShiftIndex(28), 1);
    EXPECT_EQ(config.ExtraShiftIndex(27), 0);
    EXPECT_THAT(config.getKeyStations(), ElementsAre(10, 20, 30));
    EXPECT_EQ(config.getUpgradePOST(0).size(), 13u);
    EXPECT_EQ(config.getUpgradePOST(0).front(), (engine::Vec2{209, 432}));
    EXPECT_EQ(config.getUpgradePOST(0).back(), (engine::Vec2{909, 32}));
    EXPECT_THAT(config.tables().items[kSauce].price, ElementsAre(0, 2799));
    EXPECT_THAT(config.tables().items[kFrypan].capacity, ElementsAre(2, 3, 4));
}

}  // namespace
