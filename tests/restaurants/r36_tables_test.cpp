// Restaurant 36's tables: what its shifts promise the player and what its configuration answers.
#include <gmock/gmock.h>

#include <set>

#include "restaurants/r36/t36_cfg.h"
#include "script_mix.h"
#include "state/level_state.h"
#include "support/engine_test.h"

using namespace r36;
using testing::ElementsAre;

namespace {

using Restaurant36Test = EngineTest;

// Both numbers count from 1 and are local to the restaurant: row(config, 25, 1) is the shift
// written 25.1.
const ShiftRow& row(const T36_Cfg& config, int level, int shift) {
    return shiftRow(config.tables(), level, shift);
}

// Each shift's customers and dishes, in order from 1.1.
struct Length {
    // The number of orders in the script, which can differ from the customer limit: 25.1 has 28
    // here and a limit of 30.
    int customers;
    // Dishes summed over all of the shift's orders, a repeated dish counting each time.
    int dishes;
};
// clang-format off
constexpr Length kLengths[90] = {
    {8, 10}, {10, 12}, {8, 13}, {12, 15}, {11, 17}, {12, 17}, {15, 23}, {10, 19}, {11, 23},
    {15, 23}, {14, 31}, {12, 27}, {16, 31}, {15, 33}, {13, 24}, {18, 36}, {22, 46}, {12, 28},
    {15, 33}, {15, 34}, {25, 52}, {12, 29}, {20, 48}, {16, 36}, {18, 37}, {12, 29}, {14, 33},
    {21, 36}, {18, 44}, {22, 50}, {15, 31}, {17, 41}, {14, 32}, {11, 30}, {15, 39}, {18, 37},
    {26, 67}, {25, 42}, {23, 55}, {16, 34}, {10, 24}, {15, 36}, {17, 42}, {18, 33}, {12, 31},
    {25, 56}, {16, 44}, {13, 32}, {16, 39}, {24, 62}, {10, 26}, {17, 45}, {18, 50}, {15, 41},
    {25, 53}, {15, 37}, {18, 36}, {12, 31}, {10, 27}, {23, 61}, {15, 36}, {20, 49}, {13, 29},
    {15, 36}, {16, 42}, {10, 29}, {25, 66}, {12, 30}, {20, 55}, {16, 44}, {24, 64}, {15, 33},
    {28, 71}, {16, 38}, {14, 38}, {10, 27}, {10, 27}, {20, 51}, {17, 46}, {25, 59}, {10, 24},
    {15, 41}, {16, 39}, {15, 39}, {10, 30}, {10, 27}, {20, 45}, {10, 28}, {12, 34}, {10, 25},
};
// clang-format on

// Every script keeps its length and its count of dishes, and each band of ten levels comes within five points of its
// share of orders of one, two and three dishes.
TEST_F(Restaurant36Test, TheScriptsKeepTheirShape) {
    const T36_Cfg config;
    ASSERT_EQ(config.tables().shifts.size(), 90u);
    // One row for each ten levels, one column for each order size. The shares are rounded to
    // hundredths, so the last row adds up to .99 and not to 1.
    const std::array<double, 3> shares[3] = {{.21, .57, .22}, {.07, .47, .46}, {.02, .39, .58}};
    std::array<int, 3> sizes[3] = {};
    for (size_t i = 0; i < 90; ++i) {
        // The row is matched to kLengths by position alone, so the table has to run level by level
        // and shift by shift. Shift 25.1 is entry 24 * 3 + 0 = 72, which reads {28, 71}.
        const ShiftRow& shift = config.tables().shifts[i];
        SCOPED_TRACE(testing::Message() << shift.level << "." << shift.shift);
        const auto orders = parseOrders(shift.orders);
        int dishes = 0;
        for (const auto& order : orders) {
            // Stops the test before an order without dishes, or with more than three, is turned
            // into an index outside the array.
            ASSERT_TRUE(order.size() >= 1 && order.size() <= 3);
            // Levels 1 to 10 fall in band 0, 11 to 20 in band 1 and 21 to 30 in band 2; the second
            // index is the dish count less one.
            ++sizes[(shift.level - 1) / 10][order.size() - 1];
            dishes += static_cast<int>(order.size());
        }
        EXPECT_EQ(static_cast<int>(orders.size()), kLengths[i].customers);
        EXPECT_EQ(dishes, kLengths[i].dishes);
    }
    for (size_t band = 0; band < 3; ++band) {
        SCOPED_TRACE(testing::Message() << "levels from " << band * 10 + 1);
        // Adding up the three sizes gives every order of the band, because the assertion above
        // lets no other size through.
        const int orders = sizes[band][0] + sizes[band][1] + sizes[band][2];
        for (size_t k = 0; k < 3; ++k) {
            // The cast comes before the division; two integers would divide to 0 for nearly every
            // share. The tolerance is absolute, so the .57 of the first band passes from .52 to
            // .62.
            EXPECT_NEAR(static_cast<double>(sizes[band][k]) / orders, shares[band][k], 0.05) << k + 1 << " dishes";
        }
    }
    EXPECT_THAT(parseOrders(row(config, 25, 1).orders).front(), ElementsAre(kMoonFillSauceKiwi, kMoonFillRoseKiwi));
    EXPECT_THAT(parseOrders(row(config, 30, 1).orders).back(),
                ElementsAre(kNachosCheese, kNachosOliveTomato, kNachosCheeseTomato));
}

// 73 shifts count their customers; 25.1's 28 orders serve 30.
TEST_F(Restaurant36Test, SeventyThreeShiftsCountTheirCustomers) {
    const T36_Cfg config;
    int limitedByCustomers = 0;
    for (const ShiftRow& shift : config.tables().shifts) {
        // The limit decides here, not the goal; the 17 rows left over are limited by something
        // else.
        if (shift.limit.kind != kGoalCustomers) continue;
        ++limitedByCustomers;
    }
    EXPECT_EQ(limitedByCustomers, 73);
    EXPECT_EQ(row(config, 25, 1).limit.value, 30);
    // Together with the line above this keeps the gap between limit and script: making the two
    // equal would fail one of the checks.
    EXPECT_EQ(parseOrders(row(config, 25, 1).orders).size(), 28u);
}

// Every tutorial's shift opens with its dish.
TEST_F(Restaurant36Test, TheTutorialsShiftsOpenWithWhatTheyTeach) {
    const T36_Cfg config;
    EXPECT_THAT(parseOrders(row(config, 1, 1).orders).front(), ElementsAre(kMoonFill));
    EXPECT_THAT(parseOrders(row(config, 1, 1).orders)[1], ElementsAre(kMocktail));
    EXPECT_THAT(parseOrders(row(config, 3, 1).orders).front(), ElementsAre(kNachos));
    EXPECT_THAT(parseOrders(row(config, 9, 1).orders).front(), ElementsAre(kChocoBowl));
}

// What a script's customers pay at the top upgrades, dish and tip (one coin for each ingredient), covers its coin goal
// but on 9.3 and 10.3, which need combo coins as well.
TEST_F(Restaurant36Test, EveryCoinGoalFitsItsScriptOrNamesTheCombosItNeeds) {
    T36_Cfg config;
    std::set<int> shortOfCoins;
    for (const ShiftRow& shift : config.tables().shifts) {
        // Takes the dearest case, everything upgraded, so a goal that this sum can't reach is out
        // of reach of dishes and tips at lower upgrades too.
        const ShiftWorth worth = worthAtTopUpgrades(config.tables(), shift);
        // Goals of other kinds are skipped, since their value isn't in coins. The key is level
        // times ten plus shift, so 9.3 becomes 93 and 10.3 becomes 103.
        if (shift.goal.kind == kGoalCoins && worth.coins < shift.goal.value)
            shortOfCoins.insert(shift.level * 10 + shift.shift);
    }
    // The whole set is compared, so the test fails when another shift falls short and also when
    // one of these two no longer does.
    EXPECT_EQ(shortOfCoins, (std::set<int>{93, 103}));
}

TEST_F(Restaurant36Test, SetsItsTargets) {
    T36_Cfg config;
    // Added to each local level, because setLevelTarget counts levels across restaurants.
    const int base = config.levelBase();
    config.setLevelTarget(base + 1, 1);
    EXPECT_THAT(LevelGoalType, ElementsAre(kGoalCoins, kGoalCustomers));
    // The 8 customers are also the length of this shift's script, the first entry of kLengths.
    EXPECT_THAT(LevelGoalValue, ElementsAre(75, 8));
    EXPECT_FLOAT_EQ(CustWaitTime, 25);
    EXPECT_FLOAT_EQ(NextCustTime, 5);
    EXPECT_FLOAT_EQ(FCustSpawn, 2.5);
    EXPECT_EQ(Multiplier, 0);

    config.setLevelTarget(base + 1, 3);
    EXPECT_THAT(LevelGoalType, ElementsAre(kGoalDishes, kGoalCustomers));
    EXPECT_EQ(Multiplier, 10);

    config.setLevelTarget(base + 8, 2);
    EXPECT_THAT(LevelGoalType, ElementsAre(kGoalLikes, kGoalCustomers, kGoalNoDustbin));
    // 19 likes and 20 customers; the third kind, kGoalNoDustbin, adds no value, so the two lists
    // differ in length.
    EXPECT_THAT(LevelGoalValue, ElementsAre(19, 20));

    config.setLevelTarget(base + 14, 2);
    EXPECT_THAT(LevelGoalType, ElementsAre(kGoalDishes, kGoalTime, kGoalNoDustbin));
    // The limit is time, and the script of 14.2 holds 10 orders with 24 dishes. One pass through
    // it can't give the 50 dishes of the goal.
    EXPECT_THAT(LevelGoalValue, ElementsAre(50, 90));
    EXPECT_FLOAT_EQ(CustWaitTime, 18);

    config.setLevelTarget(base + 21, 2);
    EXPECT_THAT(LevelGoalType, ElementsAre(kGoalCoins, kGoalCustomers, kGoalNoBurn));
    EXPECT_THAT(LevelGoalValue, ElementsAre(1001, 20));
    // This and the value below come from the row of 21.2; shift 1.1 had 5 and 2.5, so customers
    // follow each other faster here.
    EXPECT_FLOAT_EQ(NextCustTime, 3.5f);
    EXPECT_FLOAT_EQ(FCustSpawn, 1.8f);

    config.setLevelTarget(base + 28, 2);
    EXPECT_THAT(LevelGoalType, ElementsAre(kGoalCoins, kGoalCustomers, kGoalNoLostCustomer));
}

TEST_F(Restaurant36Test, AnswersItsLookUps) {
    const T36_Cfg config;
    EXPECT_THAT(config.getIngredients(kNachosCombo, true), ElementsAre(kNachosRaw, kOlive, kCheese, kTomatoSauce));
    EXPECT_THAT(config.getIngredients(kNachosCombo, false), ElementsAre(kNachosRaw, kOlive, kCheese, kTomatoSauce));
    EXPECT_EQ(config.getItemName(kNachosOliveTomato), "Nachos With Olive And Tomato Sauce");
    // One lookup names both finished dishes and single ingredients, so their ids have to stay
    // distinct.
    EXPECT_EQ(config.getItemName(kCheese), "Cheese");
    EXPECT_EQ(config.getKeyIndex(1), 0);
    EXPECT_EQ(config.getKeyIndex(3), 2);
    EXPECT_EQ(config.getKeyIndex(30), 2);
    // Runs one level past each end of the thirty on purpose: 0 and 31 must also answer 0 instead
    // of reading outside a table.
    for (int level = 0; level <= 31; ++level) {
        EXPECT_EQ(config.getHardLevelIndex(level), 0) << level;
        EXPECT_EQ(config.ExtraShiftIndex(level), 0) << level;
    }
    EXPECT_THAT(config.getKeyStations(), ElementsAre(10, 20, 30));
    const auto cards = config.getUpgradePOST(0);
    // The lines below use item ids as indexes, so a wrong size has to end the test here.
    ASSERT_EQ(cards.size(), 18u);
    EXPECT_EQ(cards[kStrawberry].x, 190);
    EXPECT_EQ(cards[kStrawberry].y, 440);
    EXPECT_EQ(config.getUpgradePOST(1)[kGlass].x, 990);
    EXPECT_EQ(config.getUpgradePOST(1)[kGlass].y, 59);
    EXPECT_THAT(config.tables().items[kMocktailJug].burn, ElementsAre(0, 0, 0));
    EXPECT_THAT(config.tables().items[kMoonFillOven].cook, ElementsAre(7, 5, 3));
    // Two entries mean a single upgrade, at 2800, while items such as the plate below have three
    // grades.
    EXPECT_THAT(config.tables().items[kOlive].price, ElementsAre(0, 2800));
    EXPECT_THAT(config.tables().items[kMoonFillPlate].capacity, ElementsAre(1, 2, 3));
}

}  // namespace
