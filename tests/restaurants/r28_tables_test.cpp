// Restaurant 28's tables: what its shifts promise the player and what its configuration answers.
#include <gmock/gmock.h>

#include <numeric>
#include <set>

#include "restaurants/r28/t28_cfg.h"
#include "script_mix.h"
#include "state/level_state.h"
#include "support/engine_test.h"

using namespace r28;
using testing::ElementsAre;

namespace {

using Restaurant28Test = EngineTest;

// The table has no look-up by key: the place is worked out from the order of the rows, three
// shifts to a level, both numbers counted from 1. Level 22, shift 3 gives 21 * 3 + 3 - 1 = 65, and
// level 30, shift 3 gives 89, the last of 90. The rows must stay sorted by level and then shift,
// and the arguments in range, because nothing is checked here.
const ShiftRow& row(const T28_Cfg& config, int level, int shift) {
    return config.tables().shifts[static_cast<size_t>((level - 1) * 3 + shift - 1)];
}

// A set keeps one of each dish, so it is smaller than the order when a dish comes twice: thepla,
// curd, thepla leaves 2 against 3. An empty order repeats nothing.
bool repeatsADish(const std::vector<int>& order) {
    return std::set<int>(order.begin(), order.end()).size() != order.size();
}

// Over all 90 scripts: how many orders of one, two and three dishes there are, how many ask for one dish more than
// once, and where the largest and smallest orders stand.
TEST_F(Restaurant28Test, TheScriptsKeepTheirShape) {
    const T28_Cfg config;
    ASSERT_EQ(config.tables().shifts.size(), 90u);
    // The index is the number of dishes itself, so place 0 is there just to let 1 to 3 be used
    // directly.
    int bySize[4] = {}, repeats = 0;
    const ShiftRow* firstThree = nullptr;
    const ShiftRow* lastSingle = nullptr;
    for (size_t i = 0; i < config.tables().shifts.size(); ++i) {
        // The row is bound by reference because its address is kept after the loop turn; the
        // address of a local copy would no longer be valid at the end.
        const ShiftRow& shift = config.tables().shifts[i];
        SCOPED_TRACE(testing::Message() << shift.level << "." << shift.shift);
        const auto script = parseOrders(shift.orders);
        int threes = 0;
        for (const auto& order : script) {
            // This must stop the test before the next line, since an order of four dishes would
            // write past the end of the array.
            ASSERT_TRUE(order.size() >= 1 && order.size() <= 3);
            ++bySize[order.size()];
            repeats += repeatsADish(order);
            threes += order.size() == 3;
            // The null check keeps the first shift found, whereas the next line overwrites its
            // pointer each time and so ends with the last one.
            if (order.size() == 3 && firstThree == nullptr) firstThree = &shift;
            if (order.size() == 1) lastSingle = &shift;
        }
        // Just 28.2 and 29.2 reach 18 orders of three dishes; the other 88 shifts must stay below
        // that, so the peak is pinned from both sides.
        const bool busiest = (shift.level == 28 || shift.level == 29) && shift.shift == 2;
        if (busiest) {
            EXPECT_EQ(threes, 18);
        } else {
            EXPECT_LT(threes, 18);
        }
    }
    // The three sizes add up to 171 + 721 + 487 = 1379 orders, the same sum as the lengths listed
    // in the next test. A change to one script may need both tests changed.
    EXPECT_EQ(bySize[1], 171);
    EXPECT_EQ(bySize[2], 721);
    EXPECT_EQ(bySize[3], 487);
    EXPECT_EQ(repeats, 152);
    ASSERT_NE(firstThree, nullptr);
    // Level and shift are packed into one number for the comparison: 32 is level 3, shift 2, and
    // 273 is level 27, shift 3. This stays unambiguous because a shift is a single digit.
    EXPECT_EQ(firstThree->level * 10 + firstThree->shift, 32);
    ASSERT_NE(lastSingle, nullptr);
    EXPECT_EQ(lastSingle->level * 10 + lastSingle->shift, 273);
}

// Each script has its length, 76 shifts count their customers, and two limits differ from their scripts: one wraps its
// script of 11 orders, the other cuts its 15 to 14.
TEST_F(Restaurant28Test, EachScriptHasItsLength) {
    const T28_Cfg config;
    // There is one group for each level, in order, with its three shifts inside.
    const int lengths[30][3] = {{10, 8, 8},   {10, 10, 10}, {12, 11, 12}, {12, 14, 12}, {12, 14, 15}, {15, 15, 12},
                                {16, 15, 12}, {16, 10, 15}, {15, 10, 15}, {15, 17, 12}, {12, 12, 16}, {12, 18, 15},
                                {15, 15, 20}, {18, 18, 15}, {15, 20, 12}, {18, 12, 20}, {26, 15, 20}, {16, 14, 20},
                                {15, 16, 21}, {16, 18, 15}, {15, 16, 10}, {15, 20, 15}, {16, 24, 15}, {25, 20, 20},
                                {10, 15, 20}, {30, 16, 14}, {15, 16, 15}, {17, 25, 10}, {10, 25, 10}, {10, 15, 20}};
    int limitedByCustomers = 0;
    for (const ShiftRow& shift : config.tables().shifts) {
        SCOPED_TRACE(testing::Message() << shift.level << "." << shift.shift);
        const int length = static_cast<int>(parseOrders(shift.orders).size());
        // Both numbers count from 1 and the array from 0, so 3.2 reads lengths[2][1], which is 11.
        EXPECT_EQ(length, lengths[shift.level - 1][shift.shift - 1]);
        limitedByCustomers += shift.limit.kind == kGoalCustomers;
    }
    EXPECT_EQ(limitedByCustomers, 76);
    // The limit is 12 customers against a script of 11 orders, so the script runs out one customer
    // early. For 22.3 it is the other way round: 14 against 15 leaves the last order out.
    EXPECT_EQ(row(config, 3, 2).limit.value, 12);
    EXPECT_EQ(row(config, 22, 3).limit.value, 14);
}

TEST_F(Restaurant28Test, TheTutorialsShiftsOpenWithWhatTheyTeach) {
    const T28_Cfg config;
    // The thepla's tutorial opens its shift.
    EXPECT_THAT(parseOrders(row(config, 1, 1).orders).front(), ElementsAre(kThepla));
}

// What the customers pay at the top upgrades covers every coin goal, and they ask for every dish that a goal counts.
TEST_F(Restaurant28Test, EveryCoinGoalFitsItsScript) {
    // The config is a temporary that lives until this call returns, so its tables can be used
    // inside the call but not kept after it.
    expectEveryCoinGoalFitsItsScript(T28_Cfg().tables());
}

TEST_F(Restaurant28Test, SetsItsTargets) {
    T28_Cfg config;
    const int base = config.levelBase();
    config.setLevelTarget(base + 1, 3);
    EXPECT_THAT(LevelGoalType, ElementsAre(kGoalDishes, kGoalCustomers));
    // The customer goal of 8 equals the length of the script of 1.3.
    EXPECT_THAT(LevelGoalValue, ElementsAre(9, 8));
    EXPECT_FLOAT_EQ(CustWaitTime, 26);
    EXPECT_FLOAT_EQ(NextCustTime, 5.5);
    EXPECT_FLOAT_EQ(FCustSpawn, 2.5);
    EXPECT_EQ(Multiplier, 10);

    // The same level with another shift gives other goals, so both arguments count. The third goal
    // has no number, hence two values for three types.
    config.setLevelTarget(base + 1, 2);
    EXPECT_THAT(LevelGoalType, ElementsAre(kGoalCoins, kGoalCustomers, kGoalNoLostCustomer));
    EXPECT_THAT(LevelGoalValue, ElementsAre(99, 8));
    EXPECT_EQ(Multiplier, 0);

    config.setLevelTarget(base + 30, 2);
    // A time goal takes the place of the customer goal here: 649 coins within 70, with no customer
    // count among the values.
    EXPECT_THAT(LevelGoalType, ElementsAre(kGoalCoins, kGoalTime));
    EXPECT_THAT(LevelGoalValue, ElementsAre(649, 70));
}

TEST_F(Restaurant28Test, AnswersItsLookUps) {
    const T28_Cfg config;
    EXPECT_THAT(config.getIngredients(kTheplaChillyDal, true), ElementsAre(kTheplaRaw, kChilly, kDal));
    // For this dish both values of the second argument give the same list.
    EXPECT_THAT(config.getIngredients(kTheplaChillyDal, false), ElementsAre(kTheplaRaw, kChilly, kDal));
    EXPECT_THAT(config.getIngredients(kTheplaCombo, false), ElementsAre(kTheplaRaw, kCurd, kChilly, kDal));
    EXPECT_EQ(config.getKeyIndex(30), 2);
    EXPECT_EQ(config.getHardLevelIndex(5), 3);
    EXPECT_EQ(config.getHardLevelIndex(6), 0);
    EXPECT_EQ(config.ExtraShiftIndex(24), 1);
    // Level 25 answers 0 right after level 24's 1, so the entry must not spill over to its
    // neighbour.
    EXPECT_EQ(config.ExtraShiftIndex(25), 0);
    EXPECT_THAT(config.getKeyStations(), ElementsAre(10, 20, 30));
    const auto cards = config.getUpgradePOST(0);
    const auto raised = config.getUpgradePOST(1);
    ASSERT_EQ(cards.size(), 17u);
    EXPECT_EQ(cards[kCurd].x, 389);
    EXPECT_EQ(cards[kCurd].y, 36);
    EXPECT_EQ(cards[kTheplaPlate].x, 185);
    EXPECT_EQ(cards[kTheplaPlate].y, 440);
    // The two layouts do not differ by one fixed offset: the curd goes from 36 to 41 and the plate
    // from 440 to 460, so each layout needs its own numbers.
    EXPECT_EQ(raised[kCurd].y, 41);
    EXPECT_EQ(raised[kTheplaPlate].y, 460);
    // Burn values fall by one with each upgrade step for this item, while the next one has 0 at
    // all three steps.
    EXPECT_THAT(config.tables().items[kTheplaTawa].burn, ElementsAre(20, 19, 18));
    EXPECT_THAT(config.tables().items[kDalMaker].burn, ElementsAre(0, 0, 0));
    EXPECT_THAT(config.tables().items[kMalpuaPlate].price, ElementsAre(0, 1799, 4498));
}

}  // namespace
