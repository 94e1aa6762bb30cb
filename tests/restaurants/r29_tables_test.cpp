// Restaurant 29's tables: what its shifts promise the player and what its configuration answers.
#include <gmock/gmock.h>

#include <algorithm>
#include <set>

#include "restaurants/r29/t29_cfg.h"
#include "script_mix.h"
#include "state/level_state.h"
#include "support/engine_test.h"

using namespace r29;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

namespace {

using Restaurant29Test = EngineTest;

const ShiftRow& row(const T29_Cfg& config, int level, int shift) {
    return shiftRow(config.tables(), level, shift);
}

// Every shift's number of customers, and over each ten levels how many orders have one, two and three dishes.
TEST_F(Restaurant29Test, TheScriptsKeepTheirShape) {
    const T29_Cfg config;
    ASSERT_EQ(config.tables().shifts.size(), 90u);
    const int lengths[30][3] = {{10, 8, 8},   {8, 10, 10},  {12, 12, 12}, {12, 16, 12}, {12, 14, 12}, {16, 15, 12},
                                {16, 15, 12}, {16, 15, 15}, {15, 10, 15}, {15, 17, 12}, {12, 20, 16}, {12, 18, 15},
                                {18, 18, 15}, {15, 18, 20}, {18, 20, 12}, {26, 15, 20}, {12, 15, 18}, {16, 14, 20},
                                {16, 18, 15}, {15, 20, 14}, {15, 16, 21}, {25, 16, 20}, {15, 16, 10}, {30, 16, 14},
                                {16, 24, 15}, {17, 25, 10}, {10, 14, 20}, {10, 15, 20}, {10, 25, 10}, {15, 16, 15}};
    const int bySizeOfDecade[3][3] = {{122, 211, 51}, {19, 201, 281}, {30, 221, 250}};
    int bySize[3][3] = {}, customers = 0, singleScripts = 0;
    for (size_t i = 0; i < config.tables().shifts.size(); ++i) {
        const ShiftRow& shift = config.tables().shifts[i];
        SCOPED_TRACE(testing::Message() << shift.level << "." << shift.shift);
        const auto script = parseOrders(shift.orders);
        const int length = static_cast<int>(script.size());
        EXPECT_EQ(length, lengths[shift.level - 1][shift.shift - 1]);
        customers += length;
        singleScripts += std::ranges::all_of(script, [](const auto& order) { return order.size() == 1; });
        for (const auto& order : script) {
            ASSERT_TRUE(order.size() >= 1 && order.size() <= 3);
            ++bySize[(shift.level - 1) / 10][order.size() - 1];
        }
    }
    EXPECT_EQ(customers, 1386);
    EXPECT_EQ(singleScripts, 1);
    for (int decade = 0; decade < 3; ++decade) {
        EXPECT_THAT(bySize[decade], ElementsAreArray(bySizeOfDecade[decade])) << "levels from " << decade * 10 + 1;
    }
}

// The first shift as the game sets it up from its row: ten customers, who want the bento or the coffee by turns.
TEST_F(Restaurant29Test, TheFirstShiftServesTenOrdersOfBentoAndCoffee) {
    openNextShift(kTruck);
    const auto bento = ElementsAre(kBento);
    const auto coffee = ElementsAre(kCoffee);
    EXPECT_THAT(std::vector(CustOrder.begin(), CustOrder.begin() + 11),
                ElementsAre(bento, coffee, bento, coffee, bento, bento, coffee, coffee, bento, coffee, IsEmpty()));
}

// The chocolate bundt cake first comes five times in the third shift of level 14, before its level, and the tutorials'
// shifts open with the dishes that they teach, the bento's with its coffee after it.
TEST_F(Restaurant29Test, TheTutorialsShiftsOpenWithWhatTheyTeach) {
    const T29_Cfg config;
    EXPECT_EQ(countOrdersWith(row(config, 14, 3), kBundtCakeChoco), 5);
    const auto first = parseOrders(row(config, 1, 1).orders);
    EXPECT_THAT(first[0], ElementsAre(kBento));
    EXPECT_THAT(first[1], ElementsAre(kCoffee));
    EXPECT_THAT(parseOrders(row(config, 3, 1).orders).front(), ElementsAre(kBundtCake));
    EXPECT_THAT(parseOrders(row(config, 7, 1).orders).front(), ElementsAre(kToast));
}

// What the customers pay at the top upgrades covers every coin goal, and they ask for every dish that a goal counts.
TEST_F(Restaurant29Test, EveryCoinGoalFitsItsScript) {
    expectEveryCoinGoalFitsItsScript(T29_Cfg().tables());
}

TEST_F(Restaurant29Test, SetsItsTargets) {
    T29_Cfg config;
    const int base = config.levelBase();
    config.setLevelTarget(base + 1, 3);
    EXPECT_THAT(LevelGoalType, ElementsAre(kGoalDishes, kGoalCustomers));
    EXPECT_THAT(LevelGoalValue, ElementsAre(11, 8));
    EXPECT_EQ(Multiplier, 10);

    config.setLevelTarget(base + 30, 2);
    EXPECT_THAT(LevelGoalType, ElementsAre(kGoalCoins, kGoalCustomers, kGoalNoLostCustomer));
    EXPECT_THAT(LevelGoalValue, ElementsAre(999, 16));
    EXPECT_FLOAT_EQ(CustWaitTime, 18);
    EXPECT_FLOAT_EQ(NextCustTime, 3);
    EXPECT_FLOAT_EQ(FCustSpawn, 1.5);
    EXPECT_EQ(Multiplier, 0);

    config.setLevelTarget(base + 2, 1);
    EXPECT_THAT(LevelGoalType, ElementsAre(kGoalCoins, kGoalTime, kGoalNoLostCustomer));
    EXPECT_THAT(LevelGoalValue, ElementsAre(99, 80));
    EXPECT_EQ(parseOrders(row(config, 2, 1).orders).size(), 8u);

    config.setLevelTarget(base + 14, 3);
    EXPECT_FLOAT_EQ(NextCustTime, 3.4f);
    config.setLevelTarget(base + 7, 1);
    EXPECT_THAT(LevelGoalValue, ElementsAre(398, 16));
}

TEST_F(Restaurant29Test, AnswersItsLookUps) {
    const T29_Cfg config;
    EXPECT_THAT(config.getIngredients(kToastCombo, true), ElementsAre(kToastPlate, kHalfFryStorage, kGreenSauce));
    EXPECT_THAT(config.getIngredients(kToastCombo, false), ElementsAre(kToastPlate, kHalfFryStorage, kGreenSauce));
    EXPECT_EQ(config.getKeyIndex(9), 2);
    EXPECT_EQ(config.getHardLevelIndex(7), 3);
    EXPECT_EQ(config.getHardLevelIndex(18), 0);
    EXPECT_EQ(config.ExtraShiftIndex(2), 1);
    EXPECT_EQ(config.ExtraShiftIndex(3), 0);
    EXPECT_THAT(config.getKeyStations(), ElementsAre(10, 20, 30));
    const auto cards = config.getUpgradePOST(0);
    const auto raised = config.getUpgradePOST(1);
    ASSERT_EQ(cards.size(), 17u);
    EXPECT_EQ(cards[kToaster].x, 209);
    EXPECT_EQ(cards[kToaster].y, 232);
    EXPECT_EQ(cards[kCakePlate].x, 930);
    EXPECT_EQ(raised[kCakePlate].y, 52);
    EXPECT_THAT(config.tables().items[kGriller].burn, ElementsAre(20, 19, 18));
    EXPECT_THAT(config.tables().items[kToaster].burn, ElementsAre(0, 0, 0));
    EXPECT_THAT(config.tables().items[kHalfFryStorage].price, ElementsAre(0, 3499));
    EXPECT_THAT(config.tables().items[kBentoPlate].price, ElementsAre(0, 1998, 4998));
}

}  // namespace
