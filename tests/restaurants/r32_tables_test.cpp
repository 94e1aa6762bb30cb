// Restaurant 32's tables: what its shifts promise the player and what its configuration answers.
#include <gmock/gmock.h>

#include "restaurants/r32/t32_cfg.h"
#include "script_mix.h"
#include "state/level_state.h"
#include "support/engine_test.h"

using namespace r32;
using testing::ElementsAre;

namespace {

using Restaurant32Test = EngineTest;

// Over all 90 scripts and over each five levels: how many customers there are, and how many of their orders have one,
// two and three dishes; and where the first orders of two and of three dishes stand.
TEST_F(Restaurant32Test, TheScriptsKeepTheirShape) {
    // The config stays in a local because tables is a reference obtained from it.
    const T32_Cfg config;
    const auto& tables = config.tables();
    ASSERT_EQ(tables.shifts.size(), 90u);
    // The three sizes must add up to the customers, as each order belongs to one customer: 82 + 64
    // + 22 = 168 in the first group.
    struct Group {
        int customers;
        int bySize[3];
    };
    // Over all six groups this gives 266 orders of one dish, 580 of two and 563 of three, and so
    // 266 + 2 * 580 + 3 * 563 = 3115, the dish total expected below.
    const Group expected[6] = {{168, {82, 64, 22}},   {224, {57, 112, 55}},  {260, {57, 123, 80}},
                               {255, {39, 107, 109}}, {254, {18, 114, 122}}, {248, {13, 60, 175}}};
    int dishes = 0;
    for (int group = 0; group < 6; ++group) {
        SCOPED_TRACE(testing::Message() << "levels from " << group * 5 + 1);
        Group found{};
        // Group 0 covers levels 1 to 5, group 1 levels 6 to 10, and group 5 ends at level 30.
        for (int level = group * 5 + 1; level <= group * 5 + 5; ++level) {
            for (int shift = 1; shift <= 3; ++shift) {
                const ShiftRow& row = shiftRow(tables, level, shift);
                // The row has to carry the numbers it was looked up by. A swapped or missing row
                // would otherwise only shift the sums, or even leave them unchanged within a
                // group.
                EXPECT_EQ(row.level, level);
                EXPECT_EQ(row.shift, shift);
                for (const auto& order : parseOrders(row.orders)) {
                    // The size becomes an array index two lines on. An empty order or one of four
                    // dishes would count outside bySize, so the test has to end first.
                    ASSERT_TRUE(order.size() >= 1 && order.size() <= 3);
                    ++found.customers;
                    ++found.bySize[order.size() - 1];
                    dishes += static_cast<int>(order.size());
                }
            }
        }
        EXPECT_EQ(found.customers, expected[group].customers);
        // Plain arrays do not compare by content with EXPECT_EQ, so the three numbers are matched
        // one by one.
        EXPECT_THAT(found.bySize,
                    ElementsAre(expected[group].bySize[0], expected[group].bySize[1], expected[group].bySize[2]));
    }
    EXPECT_EQ(dishes, 3115);
    EXPECT_THAT(parseOrders(shiftRow(tables, 1, 1).orders).back(), ElementsAre(kFenugreekCake, kRootsCoffee));
    EXPECT_THAT(parseOrders(shiftRow(tables, 3, 2).orders)[4], ElementsAre(kCheeseBall, kFenugreekCake, kRootsCoffee));
    EXPECT_THAT(parseOrders(shiftRow(tables, 3, 2).orders)[5],
                ElementsAre(kCheeseBall, kCheeseBallRed, kCheeseBallRed));
}

// The lengths and limits of the eleven shifts that cut or wrap their script; thirteen shifts run against the clock.
TEST_F(Restaurant32Test, ElevenLimitsCutOrWrapTheirScriptsAndThirteenShiftsAreTimed) {
    const T32_Cfg config;
    int timed = 0;
    // Each entry holds level, shift, script length and customer limit, in this sequence.
    std::vector<std::array<int, 4>> differing;
    for (const ShiftRow& shift : config.tables().shifts) {
        const int length = static_cast<int>(parseOrders(shift.orders).size());
        // The limit of a timed shift is a time and not a number of customers, so it must not be
        // compared with the script's length.
        if (shift.limit.kind == kGoalTime) {
            ++timed;
        } else if (length != shift.limit.value) {
            differing.push_back({shift.level, shift.shift, length, shift.limit.value});
        }
    }
    EXPECT_EQ(timed, 13);
    using L = std::array<int, 4>;
    // The list follows the table's row order. Only 4.2 and 9.2 wrap: 4.2 has 12 orders for 14
    // customers, so two orders come round again. The other nine cut, as 1.3 does when it stops
    // after 8 of its 9 orders.
    EXPECT_THAT(differing, ElementsAre(L{1, 3, 9, 8}, L{4, 1, 13, 12}, L{4, 2, 12, 14}, L{4, 3, 13, 12},
                                       L{5, 1, 13, 12}, L{5, 3, 13, 12}, L{6, 3, 13, 12}, L{9, 2, 12, 17},
                                       L{10, 3, 16, 15}, L{11, 1, 15, 12}, L{23, 1, 18, 16}));
}

// How many orders of its first shift ask for each new dish, and the tutorials' shifts open with the dishes that they
// teach.
TEST_F(Restaurant32Test, EachNewDishIsOrderedSoOftenOnItsFirstShift) {
    const T32_Cfg config;
    const auto& tables = config.tables();
    struct FirstUse {
        int recipe;
        int orders;
    };
    // Only the first entry names its type. The bare braces after it take theirs from it, so it has
    // to stay spelled out if the entries are reordered.
    for (const FirstUse& use : {FirstUse{kCheeseBall, 4},
                                {kRootsCoffee, 3},
                                {kFenugreekCake, 4},
                                {kCheeseBallRed, 1},
                                {kEggCurry, 4},
                                {kEggCurryRoti, 9},
                                {kCheeseBallGreen, 4},
                                {kCheeseBallRedGreen, 4},
                                {kTarHalwa, 5},
                                {kTarHalwaRose, 5}}) {
        SCOPED_TRACE(testing::Message() << "dish " << use.recipe);
        // The level comes from the recipe's own row, so a dish that moves to another level is
        // counted in that level's first shift, and its number here has to follow.
        const int level = tables.recipes[static_cast<size_t>(use.recipe - kFirstRecipe)].unlock;
        EXPECT_EQ(countOrdersWith(shiftRow(tables, level, 1), use.recipe), use.orders);
    }
    // The first three customers each want a single, different dish, so these lines fix both the
    // sequence and the size of the orders.
    EXPECT_THAT(parseOrders(shiftRow(tables, 1, 1).orders)[0], ElementsAre(kCheeseBall));
    EXPECT_THAT(parseOrders(shiftRow(tables, 1, 1).orders)[1], ElementsAre(kFenugreekCake));
    EXPECT_THAT(parseOrders(shiftRow(tables, 1, 1).orders)[2], ElementsAre(kRootsCoffee));
    EXPECT_THAT(parseOrders(shiftRow(tables, 3, 1).orders)[0], ElementsAre(kEggCurry));
    EXPECT_THAT(parseOrders(shiftRow(tables, 14, 1).orders)[0], ElementsAre(kTarHalwa));
}

// All calls write the same shared level state, so each block checks what its own call left there
// and must stay directly behind it.
TEST_F(Restaurant32Test, SetsItsTargets) {
    T32_Cfg config;
    const int base = config.levelBase();
    config.setLevelTarget(base + 1, 1);
    EXPECT_THAT(LevelGoalType, ElementsAre(kGoalCoins, kGoalCustomers));
    EXPECT_THAT(LevelGoalValue, ElementsAre(75, 10));
    EXPECT_FLOAT_EQ(CustWaitTime, 25);
    EXPECT_FLOAT_EQ(NextCustTime, 5);
    EXPECT_FLOAT_EQ(FCustSpawn, 2.5);
    EXPECT_EQ(Multiplier, 0);

    config.setLevelTarget(base + 2, 1);
    EXPECT_THAT(LevelGoalType, ElementsAre(kGoalCoins, kGoalTime, kGoalNoLostCustomer));
    // Three types but two values: the rule about lost customers carries no number, and 50 belongs
    // to the time limit.
    EXPECT_THAT(LevelGoalValue, ElementsAre(79, 50));

    config.setLevelTarget(base + 1, 3);
    EXPECT_THAT(LevelGoalType, ElementsAre(kGoalDishes, kGoalCustomers));
    // The multiplier is 10 for this dish goal and was 0 for the coin goal of the same level's
    // first shift.
    EXPECT_EQ(Multiplier, 10);

    config.setLevelTarget(base + 11, 1);
    EXPECT_THAT(LevelGoalType, ElementsAre(kGoalCoins, kGoalCustomers, kGoalNoDustbin));
    // The 12 is the row's limit and not the length of its script, which is 15 orders long as the
    // list of differing shifts above shows.
    EXPECT_THAT(LevelGoalValue, ElementsAre(349, 12));

    // This is the last row of the table, so it also covers the upper end of the look-up.
    config.setLevelTarget(base + 30, 3);
    EXPECT_THAT(LevelGoalValue, ElementsAre(887, 20));
    EXPECT_FLOAT_EQ(CustWaitTime, 22);
    EXPECT_FLOAT_EQ(NextCustTime, 4.5);
    EXPECT_FLOAT_EQ(FCustSpawn, 2);
}

TEST_F(Restaurant32Test, AnswersItsLookUps) {
    const T32_Cfg config;
    EXPECT_THAT(config.getIngredients(kCheeseBallRedGreen, true), ElementsAre(kCheeseBallRaw, kRedSauce, kGreenSauce));
    EXPECT_THAT(config.getIngredients(kTarHalwaRose, false), ElementsAre(kHalwaBowl, kRose));
    EXPECT_EQ(config.getKeyIndex(3), 2);
    EXPECT_EQ(config.getKeyIndex(17), 0);
    // The neighbouring levels 27 and 28, and 13 and 14 below, show that a mark holds for its own
    // level and does not carry on to the next.
    EXPECT_EQ(config.getHardLevelIndex(27), 3);
    EXPECT_EQ(config.getHardLevelIndex(28), 0);
    EXPECT_EQ(config.ExtraShiftIndex(13), 1);
    EXPECT_EQ(config.ExtraShiftIndex(14), 0);
    EXPECT_THAT(config.getKeyStations(), ElementsAre(10, 20, 30));
    const auto cards = config.getUpgradePOST(1);
    // Index 13 is read below, so a list that is too short has to end the test here.
    ASSERT_EQ(cards.size(), 16u);
    // The parentheses are needed because the macro would otherwise split its arguments at the
    // comma inside the braces.
    EXPECT_EQ(cards[0], (engine::Vec2{209, 422}));
    EXPECT_EQ(cards[13], (engine::Vec2{630, 22}));
    EXPECT_EQ(cards[1], (engine::Vec2{384, 452}));
    // The same card lies at 22 in the other set, so the argument really selects between two
    // layouts.
    EXPECT_EQ(config.getUpgradePOST(0)[13], (engine::Vec2{630, 32}));
    EXPECT_THAT(config.tables().items[kFryPan].burn, ElementsAre(20, 19, 18));
    EXPECT_THAT(config.tables().items[kCakeOven].cook, ElementsAre(6, 5, 4));
    // Two entries make this an item of two levels, and the first one costs nothing.
    EXPECT_THAT(config.tables().items[kRotiStorage].price, ElementsAre(0, 3399));
}

}  // namespace
