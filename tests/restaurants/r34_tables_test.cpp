// Restaurant 34's tables: what its shifts promise the player and what its configuration answers.
#include <gmock/gmock.h>

#include <algorithm>
#include <array>

#include "restaurants/r34/t34_cfg.h"
#include "script_mix.h"
#include "state/level_state.h"
#include "support/engine_test.h"

using namespace r34;
using testing::ElementsAre;

namespace {

using Restaurant34Test = EngineTest;

// Levels and shifts both count from 1 within this restaurant, so row(config, 24, 1) is the first
// shift of level 24, without the level base that setLevelTarget needs.
const ShiftRow& row(const T34_Cfg& config, int level, int shift) {
    return shiftRow(config.tables(), level, shift);
}

// By groups of five levels: customers, and orders of one, two and three dishes.
struct FiveLevels {
    // One order stands for one customer, so this is the number of orders in the group's scripts.
    int customers;
    // The index is the order's dish count less one. In the first group 52 orders have one dish, 98
    // have two and 14 have three, which adds up to its 164 customers.
    std::array<int, 3> orderSizes;
};

TEST_F(Restaurant34Test, TheScriptsKeepTheirShape) {
    const T34_Cfg config;
    // Ninety rows are thirty levels of three shifts, which is what the six groups of five levels
    // below are sized for.
    ASSERT_EQ(config.tables().shifts.size(), 90u);
    const FiveLevels expected[6] = {{164, {52, 98, 14}},  {211, {15, 148, 48}}, {234, {3, 106, 125}},
                                    {250, {1, 101, 148}}, {268, {2, 140, 126}}, {232, {0, 98, 134}}};
    FiveLevels found[6] = {};
    int dishes = 0, longest = 0;
    for (size_t i = 0; i < config.tables().shifts.size(); ++i) {
        const ShiftRow& shift = config.tables().shifts[i];
        const auto script = parseOrders(shift.orders);
        // Integer division puts levels 1 to 5 in group 0, 6 to 10 in group 1, and level 30 in
        // group 5 (29 / 5), the last one. A level above 30 would index past the array.
        FiveLevels& group = found[(shift.level - 1) / 5];
        group.customers += static_cast<int>(script.size());
        longest = std::max(longest, static_cast<int>(script.size()));
        for (const auto& order : script) {
            // This has to be an ASSERT and stand before the count: an empty order would make
            // size() - 1 wrap round to a huge index, and a fourth dish would write past the array.
            ASSERT_TRUE(order.size() >= 1 && order.size() <= 3);
            ++group.orderSizes[order.size() - 1];
            dishes += static_cast<int>(order.size());
        }
    }
    for (int group = 0; group < 6; ++group) {
        SCOPED_TRACE(testing::Message() << "levels from " << group * 5 + 1);
        EXPECT_EQ(found[group].customers, expected[group].customers);
        EXPECT_EQ(found[group].orderSizes, expected[group].orderSizes);
    }
    // The total follows from the table above: 73 single orders, 691 pairs and 595 triples give 73
    // + 1382 + 1785 = 3240 dishes. A deliberate change to a script has to keep the two in step.
    EXPECT_EQ(dishes, 3240);
    EXPECT_EQ(longest, 30);
    // The maximum alone doesn't tell where the longest script is; this ties a length of 30 to
    // shift 24.1.
    EXPECT_EQ(parseOrders(row(config, 24, 1).orders).size(), 30u);
}

// Thirteen shifts run against the clock and start their script over.
TEST_F(Restaurant34Test, ThirteenShiftsRunAgainstTheClock) {
    const T34_Cfg config;
    // The projection hands count each row's limit.kind, so a shift is counted for what ends it and
    // not for its goal.
    EXPECT_EQ(
        std::ranges::count(config.tables().shifts, kGoalTime, [](const ShiftRow& shift) { return shift.limit.kind; }),
        13);
}

// How many orders of its first shift ask for each new dish.
TEST_F(Restaurant34Test, EachNewDishIsOrderedSoOftenOnItsFirstShift) {
    const T34_Cfg config;
    // The second number counts orders in the shift, not levels or dishes. The level comes from the
    // recipe's own unlock, so moving a dish to another level makes the test read another script.
    const std::pair<int, int> firstOrders[] = {{kZaatarRoll, 5},
                                               {kCupcake, 6},
                                               {kPakora, 7},
                                               {kZaatarRollPista, 6},
                                               {kPakoraCabbage, 7},
                                               {kCupcakeCream, 7},
                                               {kArabicTea, 6},
                                               {kZaatarRollChoco, 4},
                                               {kZaatarRollPistaChoco, 3},
                                               {kPakoraCabbageSauce, 3},
                                               {kPakoraSauce, 3},
                                               {kArabicTeaDates, 5},
                                               {kCupcakeStrawberry, 3},
                                               {kCupcakeStrawberryCream, 5}};
    for (const auto& [recipe, orders] : firstOrders) {
        SCOPED_TRACE(testing::Message() << "dish " << recipe);
        // Recipe ids start at kFirstRecipe while the table starts at 0, so the id is shifted
        // before it indexes. The first recipe lands on entry 0.
        const auto& unlock = config.tables().recipes[static_cast<size_t>(recipe - kFirstRecipe)].unlock;
        EXPECT_EQ(countOrdersWith(row(config, unlock, 1), recipe), orders);
    }
    // The tutorials' shifts open with the dishes that they teach, and the roll's with the cupcake after it.
    EXPECT_THAT(parseOrders(row(config, 1, 1).orders)[0], ElementsAre(kZaatarRoll));
    EXPECT_THAT(parseOrders(row(config, 1, 1).orders)[1], ElementsAre(kCupcake));
    EXPECT_THAT(parseOrders(row(config, 3, 1).orders).front(), ElementsAre(kPakora));
    // ElementsAre compares position by position, so the tea has to come before the cupcake within
    // this order too.
    EXPECT_THAT(parseOrders(row(config, 11, 1).orders).front(), ElementsAre(kArabicTea, kCupcakeCream));
}

TEST_F(Restaurant34Test, SetsItsTargets) {
    T34_Cfg config;
    // setLevelTarget takes a level counted across restaurants, so each local level is added to the
    // base: base + 24 is level 24 here.
    const int base = config.levelBase();
    // The call leaves its answer in the shared level state that the expectations read, and the
    // next call replaces it. Each block of checks therefore has to stay directly under its own
    // call.
    config.setLevelTarget(base + 1, 1);
    EXPECT_THAT(LevelGoalType, ElementsAre(kGoalCoins, kGoalCustomers));
    EXPECT_THAT(LevelGoalValue, ElementsAre(99, 10));
    EXPECT_FLOAT_EQ(CustWaitTime, 23);
    EXPECT_FLOAT_EQ(NextCustTime, 4.5);
    EXPECT_FLOAT_EQ(FCustSpawn, 2.5);
    EXPECT_EQ(Multiplier, 0);

    config.setLevelTarget(base + 2, 1);
    EXPECT_THAT(LevelGoalType, ElementsAre(kGoalCoins, kGoalTime, kGoalNoLostCustomer));
    // Three kinds but two values: 124 belongs to the coins and 65 to the time, in the same order,
    // while the no-lost-customer condition carries no number.
    EXPECT_THAT(LevelGoalValue, ElementsAre(124, 65));

    config.setLevelTarget(base + 1, 3);
    EXPECT_THAT(LevelGoalType, ElementsAre(kGoalDishes, kGoalCustomers));
    // The multiplier follows the kind of goal: 10 for this goal in dishes, where the coin goal of
    // shift 1.1 left it at 0.
    EXPECT_EQ(Multiplier, 10);

    config.setLevelTarget(base + 24, 2);
    EXPECT_THAT(LevelGoalType, ElementsAre(kGoalCoins, kGoalCustomers, kGoalNoLostCustomer));
    EXPECT_THAT(LevelGoalValue, ElementsAre(999, 16));
}

TEST_F(Restaurant34Test, AnswersItsLookUps) {
    const T34_Cfg config;
    EXPECT_THAT(config.getIngredients(kZaatarRollPistaChoco, true),
                ElementsAre(kKhirRaw, kRollRaw, kPistachio, kChocoSyrup));
    EXPECT_THAT(config.getIngredients(kCupcakeStrawberryCream, false),
                ElementsAre(kCupcakePlate, kSourCream, kStrawberry));
    EXPECT_EQ(config.getKeyIndex(2), 1);
    EXPECT_EQ(config.getKeyIndex(30), 2);
    EXPECT_EQ(config.getHardLevelIndex(14), 3);
    EXPECT_EQ(config.getHardLevelIndex(25), 3);
    // The 2 that level 8 carries in the hard table marks none of its shifts.
    EXPECT_EQ(config.getHardLevelIndex(8), 0);
    EXPECT_EQ(config.ExtraShiftIndex(2), 1);
    EXPECT_EQ(config.ExtraShiftIndex(30), 1);
    EXPECT_EQ(config.ExtraShiftIndex(3), 0);
    EXPECT_THAT(config.getKeyStations(), ElementsAre(10, 20, 30));
    const auto cards = config.getUpgradePOST(0);
    // Asserted rather than expected, because the lines below index the cards by item id and would
    // read past a shorter list.
    ASSERT_EQ(cards.size(), 19u);
    EXPECT_EQ(cards[kCabbage].x, 180);
    EXPECT_EQ(cards[kCabbage].y, 432);
    // The same card stands at 432 for argument 0 and at 452 for argument 1, so the argument moves
    // it by 20.
    EXPECT_EQ(config.getUpgradePOST(1)[kCabbage].y, 452);
    EXPECT_EQ(cards[kSourCream].x, 930);
    // One entry for each grade of the item, lowest first: the top grade cooks in 3 where the first
    // needs 7.
    EXPECT_THAT(config.tables().items[kPakoraFryer].cook, ElementsAre(7, 5, 3));
    EXPECT_THAT(config.tables().items[kPakoraFryer].burn, ElementsAre(20, 19, 17));
    // The pot keeps three entries, all zero, so code that reads one entry per grade still finds
    // them.
    EXPECT_THAT(config.tables().items[kTeaPot].burn, ElementsAre(0, 0, 0));
    // The first grade has price 0; the two upgrades cost 1799 and 4502.
    EXPECT_THAT(config.tables().items[kCupcakePlate].price, ElementsAre(0, 1799, 4502));
}

}  // namespace
