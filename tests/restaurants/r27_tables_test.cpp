// Restaurant 27's tables: what its shifts promise the player and what its configuration answers.
#include <gmock/gmock.h>

#include <algorithm>

#include "restaurants/r27/t27_cfg.h"
#include "script_mix.h"
#include "state/level_state.h"
#include "support/engine_test.h"

using namespace r27;
using testing::ElementsAre;

namespace {

using Restaurant27Test = EngineTest;

// Both numbers count from 1, as in the shift names of the traces. The row is returned by
// reference, so the config it comes from must stay alive while the row is read.
const ShiftRow& row(const T27_Cfg& config, int level, int shift) {
    return shiftRow(config.tables(), level, shift);
}

// Over all 90 scripts: how many orders and dishes there are, how many orders have three dishes, how often the juice
// and the rarest jelly are asked for, and the juice standing last in every order that mixes it with another dish.
TEST_F(Restaurant27Test, TheScriptsKeepTheirShape) {
    const T27_Cfg config;
    ASSERT_EQ(config.tables().shifts.size(), 90u);
    // The last counter is a count of broken orders and must end at 0; the others must reach fixed
    // totals.
    int orders = 0, dishes = 0, threes = 0, juices = 0, berryKiwi = 0, juiceNotLast = 0;
    for (size_t i = 0; i < config.tables().shifts.size(); ++i) {
        const ShiftRow& shift = config.tables().shifts[i];
        const auto script = parseOrders(shift.orders);
        for (const auto& order : script) {
            ++orders;
            dishes += static_cast<int>(order.size());
            // The comparison adds 1 for an order of exactly three dishes and 0 for one of another
            // size.
            threes += order.size() == 3;
            // Juice and jelly are counted by dish, so an order that asks for the same one twice
            // adds two.
            juices += static_cast<int>(std::ranges::count(order, kCherryJuice));
            berryKiwi += static_cast<int>(std::ranges::count(order, kBerryKiwi));
            const auto juice = std::ranges::find(order, kCherryJuice);
            // Starting at the first juice, a single other dish behind it marks the order as
            // broken. Juice then waffle adds one; waffle then juice, or juice alone, adds nothing.
            // The test for the end comes first because most of the work is needless when an order
            // has no juice.
            if (juice != order.end() && std::any_of(juice, order.end(), [](int d) { return d != kCherryJuice; })) {
                ++juiceNotLast;
            }
        }
    }
    EXPECT_EQ(orders, 1370);
    EXPECT_EQ(dishes, 3294);
    EXPECT_EQ(threes, 707);
    EXPECT_EQ(juices, 644);
    EXPECT_EQ(berryKiwi, 88);
    EXPECT_EQ(juiceNotLast, 0);
}

// The tutorials' shifts open with the dishes that they teach.
TEST_F(Restaurant27Test, TheTutorialsShiftsOpenWithWhatTheyTeach) {
    const T27_Cfg config;
    // The first order must hold the taught dish and nothing else, since the matcher also fixes its
    // length. The parsed script is a temporary, which lives until the whole check is done, so
    // looking at its front is valid.
    EXPECT_THAT(parseOrders(row(config, 1, 1).orders).front(), ElementsAre(kHotDog));
    EXPECT_THAT(parseOrders(row(config, 3, 1).orders).front(), ElementsAre(kWaffle));
    EXPECT_THAT(parseOrders(row(config, 10, 1).orders).front(), ElementsAre(kKiwi));
}

TEST_F(Restaurant27Test, SetsItsTargets) {
    T27_Cfg config;
    const int base = config.levelBase();
    // Each call writes the goals and timings into shared level state, and the checks after it read
    // that state. They have to run before the next call overwrites it.
    config.setLevelTarget(base + 1, 1);
    EXPECT_THAT(LevelGoalType, ElementsAre(kGoalCoins, kGoalCustomers));
    EXPECT_THAT(LevelGoalValue, ElementsAre(109, 10));
    EXPECT_FLOAT_EQ(CustWaitTime, 25);
    EXPECT_FLOAT_EQ(FCustSpawn, 2.5);
    EXPECT_EQ(Multiplier, 0);

    config.setLevelTarget(base + 2, 1);
    // The last goal carries no number, so the values stop at two: 14 dishes and a time of 75.
    EXPECT_THAT(LevelGoalType, ElementsAre(kGoalDishes, kGoalTime, kGoalNoLostCustomer));
    EXPECT_THAT(LevelGoalValue, ElementsAre(14, 75));
    EXPECT_FLOAT_EQ(NextCustTime, 5.5);
    // The multiplier goes from 0 under the coin goal to 10 under the dish goal, which shows that
    // it is set anew by each call.
    EXPECT_EQ(Multiplier, 10);

    config.setLevelTarget(base + 29, 2);
    EXPECT_THAT(LevelGoalType, ElementsAre(kGoalCoins, kGoalCustomers, kGoalNoBurn));
    EXPECT_THAT(LevelGoalValue, ElementsAre(1599, 25));
    EXPECT_FLOAT_EQ(CustWaitTime, 18);
}

TEST_F(Restaurant27Test, AnswersItsLookUps) {
    const T27_Cfg config;
    EXPECT_THAT(config.getIngredients(kHotDogCabbageCheese, true), ElementsAre(kMeatRaw, kHotDogBread, kCheese));
    // The second argument is false here and true in the line above; both forms must give the parts
    // in a fixed order.
    EXPECT_THAT(config.getIngredients(kJellyCombo, false), ElementsAre(kBerryJelly, kKiwiJelly, kOrangeJelly));
    EXPECT_EQ(config.getKeyIndex(4), 2);
    EXPECT_EQ(config.getHardLevelIndex(23), 3);
    // Level 24 answers 0 right after level 23's 3, which pins the edge between a level with an
    // entry and one without.
    EXPECT_EQ(config.getHardLevelIndex(24), 0);
    EXPECT_EQ(config.ExtraShiftIndex(19), 1);
    EXPECT_THAT(config.getKeyStations(), ElementsAre(10, 20, 30));
    // With 17 places the last index is 16. The places are read by bare index below, so a change in
    // the order of the items moves what these two checks look at.
    ASSERT_EQ(config.getUpgradePOST(0).size(), 17u);
    EXPECT_EQ(config.getUpgradePOST(0)[4].x, 384);
    EXPECT_EQ(config.getUpgradePOST(1)[16].y, 52);
    // The match also fixes the number of upgrade steps: three prices, the first of them 0.
    EXPECT_THAT(config.tables().items[kWaffleMachine].price, ElementsAre(0, 1999, 11001));
    EXPECT_THAT(config.tables().items[kOnion].coins, ElementsAre(8, 10, 12));
    EXPECT_THAT(config.tables().items[kDrinkJug].burn, ElementsAre(0, 0, 0));
}

}  // namespace
