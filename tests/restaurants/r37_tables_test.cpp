// Restaurant 37's tables: what its shifts promise the player and what its configuration answers.
#include <gmock/gmock.h>

#include <array>

#include "restaurants/r37/t37_cfg.h"
#include "script_mix.h"
#include "state/level_state.h"
#include "state/progress.h"
#include "support/engine_test.h"

using namespace r37;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using Restaurant37Test = EngineTest;

const ShiftRow& row(const T37_Cfg& config, int level, int shift) {
    return shiftRow(config.tables(), level, shift);
}

TEST_F(Restaurant37Test, TheScriptsKeepTheirShape) {
    const T37_Cfg config;
    ASSERT_EQ(config.tables().shifts.size(), 120u);
    const TenLevels expected[4] = {
        {253, {117, 103, 33}}, {301, {106, 135, 60}}, {360, {135, 134, 91}}, {529, {213, 209, 107}}};
    expectTenLevelShapes(config.tables(), expected, 2606, 30);
    EXPECT_EQ(parseOrders(row(config, 39, 1).orders).size(), 30u);
}

TEST_F(Restaurant37Test, TheTutorialsShiftsOpenWithWhatTheyTeach) {
    const T37_Cfg config;
    // The tutorials' shifts open with the dishes that they teach: salmon and juice, then a chocolate toast; and one
    // ice cream.
    EXPECT_THAT(parseOrders(row(config, 1, 1).orders)[0], ElementsAre(kSalmon, kCherryJuice));
    EXPECT_THAT(parseOrders(row(config, 1, 1).orders)[1], ElementsAre(kToastChoco));
    EXPECT_THAT(parseOrders(row(config, 10, 1).orders).front(), ElementsAre(kIceCream));
}

TEST_F(Restaurant37Test, ScalesItsTargetsAndCountsItsCustomers) {
    T37_Cfg config;
    const int base = config.levelBase();
    // A customer limit is the script's length; 275 coins scaled by 0.3 are cut, not rounded, to 82.
    const ShiftTargets shifts[] = {
        {1, 1, {kGoalLikes, kGoalCustomers, kGoalNoDustbin}, {8, 9}, 23, 4.4f, 50},
        {2, 2, {kGoalCoins, kGoalTime, kGoalNoLostCustomer}, {82, 35}, 19, 3, 0},
        {39, 1, {kGoalLikes, kGoalCustomers, kGoalNoBurn}, {28, 30}, 21, 4, 50},
        {33, 2, {kGoalCoins, kGoalCustomers}, {1048, 14}, 17, 2, 0},
    };
    expectShiftTargets(config, shifts, 3, 2);

    // A shift without a row keeps no goals, and a patience or interval out of range falls back.
    setCustWaitTime(50);
    setNextCustTime(0.5f);
    config.setLevelTarget(base + 41, 1);
    EXPECT_THAT(LevelGoalType, IsEmpty());
    EXPECT_FLOAT_EQ(CustWaitTime, 25);
    EXPECT_FLOAT_EQ(NextCustTime, 3);
    EXPECT_FLOAT_EQ(TipsMultiper, 3);
}

TEST_F(Restaurant37Test, AnswersItsLookUpsAndStoresItsUpgradePlan) {
    T37_Cfg config;
    EXPECT_THAT(config.getIngredients(kToastCombo, false), ElementsAre(kBreadRaw, kChocoStorage, kKiwi, kBanana));
    EXPECT_EQ(config.getKeyIndex(6), 2);
    EXPECT_EQ(config.getHardLevelIndex(40), 3);
    EXPECT_EQ(config.getHardLevelIndex(39), 0);
    EXPECT_EQ(config.ExtraShiftIndex(31), 1);
    EXPECT_THAT(config.getKeyStations(), ElementsAre(10, 20, 30, 40));
    const auto cards = config.getUpgradePOST(0);
    ASSERT_EQ(cards.size(), 18u);
    EXPECT_EQ(cards[kCheese].x, 960);
    EXPECT_EQ(cards[kCheese].y, 36);
    EXPECT_EQ(config.getUpgradePOST(1)[kJuiceGlass].y, 56);
    EXPECT_THAT(config.tables().items[kToaster].burn, ElementsAre(20, 19, 18));
    EXPECT_THAT(config.tables().items[kFridge].price, ElementsAre(0, 4600, 19000));
    EXPECT_EQ(config.tables().items[kKiwi].unlock, 17);
    // The plan stands in the store as the local levels themselves.
    config.CMNCfgOnLevelScreenT();
    const int base = config.levelBase();
    EXPECT_EQ(getItemUpgradeLevel(37, kBreadPlate, 1), base + 4);
    EXPECT_EQ(getItemUpgradeLevel(37, kCheese, 3), base + 39);
}

}  // namespace
