// Restaurant 35's tables: what its shifts promise the player and what its configuration answers.
#include <gmock/gmock.h>

#include <algorithm>
#include <array>

#include "restaurants/r35/t35_cfg.h"
#include "script_mix.h"
#include "state/level_state.h"
#include "support/engine_test.h"

using namespace r35;
using testing::ElementsAre;

namespace {

using Restaurant35Test = EngineTest;

// Takes the local level and shift, both from 1, as the rows themselves state them.
const ShiftRow& row(const T35_Cfg& config, int level, int shift) {
    return shiftRow(config.tables(), level, shift);
}

TEST_F(Restaurant35Test, TheScriptsKeepTheirShape) {
    const T35_Cfg config;
    ASSERT_EQ(config.tables().shifts.size(), 90u);
    // Each entry covers ten levels: its customers, then its orders of one, two and three dishes.
    // The three sizes add up to the customers, as in 102 + 232 + 47 = 381.
    const TenLevels expected[3] = {{381, {102, 232, 47}}, {489, {10, 254, 225}}, {499, {14, 244, 241}}};
    // The 3125 dishes agree with the entries above: 126 singles, 730 pairs and 513 triples give
    // 126 + 1460 + 1539. Changing one means changing the other.
    expectTenLevelShapes(config.tables(), expected, 3125, 30);
    EXPECT_EQ(parseOrders(row(config, 24, 1).orders).size(), 30u);
    // Spells out the script's notation: a space parts two orders and a plus joins the dishes of
    // one. This text holds ten orders, the same ten customers that shift 1.1 sets as its limit,
    // and its last order asks for dish 12 twice.
    EXPECT_STREQ(row(config, 1, 1).orders, "5 12 5 5+12 5+12 12 5 5 5 12+12");
    EXPECT_THAT(parseOrders(row(config, 17, 1).orders)[2],
                ElementsAre(kOmeletteCream, kOmeletteStrawberry, kOmeletteCombo));
}

// Thirteen shifts run against the clock and start their script over.
TEST_F(Restaurant35Test, ThirteenShiftsRunAgainstTheClock) {
    const T35_Cfg config;
    // Only the limit is looked at, through the projection; a row with time anywhere else would not
    // count.
    EXPECT_EQ(
        std::ranges::count(config.tables().shifts, kGoalTime, [](const ShiftRow& shift) { return shift.limit.kind; }),
        13);
}

// Each tutorial's shift opens with the dish that it teaches.
TEST_F(Restaurant35Test, TheTutorialsShiftsOpenWithWhatTheyTeach) {
    const T35_Cfg config;
    // Level 1 is checked for two dishes, so the second order matters here as much as the first;
    // the later levels are checked for their opening order alone.
    EXPECT_THAT(parseOrders(row(config, 1, 1).orders)[0], ElementsAre(kSteak));
    EXPECT_THAT(parseOrders(row(config, 1, 1).orders)[1], ElementsAre(kCucumberJuice));
    EXPECT_THAT(parseOrders(row(config, 3, 1).orders).front(), ElementsAre(kOmelette));
    EXPECT_THAT(parseOrders(row(config, 5, 1).orders).front(), ElementsAre(kSteakRice));
    EXPECT_THAT(parseOrders(row(config, 11, 1).orders).front(), ElementsAre(kPizzaMuffin));
}

TEST_F(Restaurant35Test, SetsItsTargets) {
    T35_Cfg config;
    // Local levels become the numbers that setLevelTarget expects by adding this base.
    const int base = config.levelBase();
    config.setLevelTarget(base + 1, 1);
    EXPECT_THAT(LevelGoalType, ElementsAre(kGoalCoins, kGoalCustomers));
    EXPECT_THAT(LevelGoalValue, ElementsAre(99, 10));
    EXPECT_FLOAT_EQ(CustWaitTime, 25);
    EXPECT_FLOAT_EQ(NextCustTime, 5);
    EXPECT_FLOAT_EQ(FCustSpawn, 2.5);
    EXPECT_EQ(Multiplier, 0);

    config.setLevelTarget(base + 1, 3);
    EXPECT_THAT(LevelGoalType, ElementsAre(kGoalDishes, kGoalCustomers));
    // A goal in dishes sets the multiplier to 10; the coin goal read just before had it at 0, so
    // this also shows that the call renews it.
    EXPECT_EQ(Multiplier, 10);

    config.setLevelTarget(base + 2, 1);
    EXPECT_THAT(LevelGoalType, ElementsAre(kGoalCoins, kGoalTime, kGoalNoLostCustomer));
    // The values pair with the first two kinds, 119 coins and 75 of time. The third kind is a bare
    // condition without a value.
    EXPECT_THAT(LevelGoalValue, ElementsAre(119, 75));

    config.setLevelTarget(base + 28, 2);
    EXPECT_THAT(LevelGoalValue, ElementsAre(974, 60));
    // A late shift brings its first customer value down to 1, from 2.5 on shift 1.1.
    EXPECT_FLOAT_EQ(FCustSpawn, 1);
}

TEST_F(Restaurant35Test, AnswersItsLookUps) {
    const T35_Cfg config;
    EXPECT_THAT(config.getIngredients(kSteakRiceDip, true), ElementsAre(kMeatRaw, kGreenDip, kRiceBowl));
    // Asked with both values of the flag, since this dish has to list the same ingredients in the
    // same order either way.
    EXPECT_THAT(config.getIngredients(kSteakRiceDip, false), ElementsAre(kMeatRaw, kGreenDip, kRiceBowl));
    EXPECT_THAT(config.getIngredients(kOmeletteCombo, false), ElementsAre(kOmeletteRaw, kCream, kStrawberry));
    EXPECT_EQ(config.getKeyIndex(3), 2);
    EXPECT_EQ(config.getKeyIndex(18), 0);
    EXPECT_EQ(config.getHardLevelIndex(14), 3);
    EXPECT_EQ(config.getHardLevelIndex(30), 3);
    // The 2 that level 8 carries in the hard table marks none of its shifts.
    EXPECT_EQ(config.getHardLevelIndex(8), 0);
    EXPECT_EQ(config.ExtraShiftIndex(3), 1);
    EXPECT_EQ(config.ExtraShiftIndex(24), 1);
    // Levels 3 and 24 answer 1 and this one 0, so being the last level doesn't by itself give an
    // extra shift.
    EXPECT_EQ(config.ExtraShiftIndex(30), 0);
    EXPECT_THAT(config.getKeyStations(), ElementsAre(10, 20, 30));
    const auto cards = config.getUpgradePOST(0);
    ASSERT_EQ(cards.size(), 16u);
    EXPECT_EQ(cards[kSteakPlate].x, 990);
    EXPECT_EQ(cards[kSteakPlate].y, 39);
    // Argument 5 moves the card from 39 to 59, the same 20 that restaurant 34's card moves for
    // argument 1: the shift doesn't grow with the argument.
    EXPECT_EQ(config.getUpgradePOST(5)[kSteakPlate].y, 59);
    EXPECT_EQ(cards[kCooker].y, 242);
    EXPECT_THAT(config.tables().items[kGrill].price, ElementsAre(0, 2602, 10002));
    EXPECT_THAT(config.tables().items[kGrill].burn, ElementsAre(20, 19, 18));
    EXPECT_THAT(config.tables().items[kMortar].cook, ElementsAre(6, 5, 4));
    EXPECT_THAT(config.tables().items[kOven].burn, ElementsAre(0, 0, 0));
    // This item has two grades, not three, so code that walks the grades must take the list's own
    // length.
    EXPECT_THAT(config.tables().items[kRiceBowl].coins, ElementsAre(5, 7));
}

}  // namespace
