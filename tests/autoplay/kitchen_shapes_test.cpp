// The automatic player in made-up kitchens, one for each way in which the kit's stations combine.
#include <gmock/gmock.h>

#include "engine/core/random.h"
#include "engine/scene/director.h"
#include "level/screens/chosen_boosters.h"
#include "level/screens/shift_rewards.h"
#include "playtest/autoplay/trial.h"
#include "playtest/driver.h"
#include "playtest/kitchens.h"
#include "playtest/session.h"
#include "restaurants/kit/kitchen.h"
#include "restaurants/r01/t1_cfg.h"
#include "state/level_state.h"
#include "state/wallet.h"

using namespace engine;
using namespace playtest;

namespace {

// The layers count on from 1001, so kBlue is 1006. They stay clear of the recipe numbers from 501
// that the shapes pair with them.
enum Food : int { kBase = 1001, kOtherBase, kMeat, kRed, kGreen, kBlue };

// Used both for the number of scripted orders and for the limit of the customers goal, so the two
// cannot drift apart.
constexpr int kCustomers = 14;
const Look kLook{.picture = "Boost_PABack.png"};

// A kitchen whose stations come from a callback. The helpers fill in identity, places and look
// from the number of groups so far, so a layout states just what each station gives and needs. A
// station has to be added before another can refer to it, which fixes the order of the calls in a
// layout.
class MadeUpKitchen : public Kitchen {
public:
    using Layout = std::function<void(MadeUpKitchen&)>;

    // The tap order lists the first identity of ten groups, 0 to 90 in the steps that next()
    // takes. A layout with more groups than that would need a longer list.
    explicit MadeUpKitchen(Layout layout)
        : Kitchen({.truck = 1, .tapOrder = {0, 10, 20, 30, 40, 50, 60, 70, 80, 90}}), layout_(std::move(layout)) {}

    // Without gives these are the final plates that customers order from; with gives they are a
    // stage on the way, and their dishes stay off the menu.
    StationGroup& plates(Dishes dishes, Delivery gives = {}, int count = 3) {
        // Both next() and slots() count the groups before add() runs, so the identity and the
        // column belong to the same new group.
        return add(Containers{
            .firstIdentity = next(), .slots = slots(count), .look = kLook, .dishes = dishes, .gives = gives});
    }
    // Identity, item, places and look are overwritten here, whatever the caller put in them. When
    // the argument itself contains a k.plates() call, that group is added first and takes the
    // earlier column.
    StationGroup& pans(Cookers pans, int count = 3) {
        pans.firstIdentity = next();
        pans.item = r01::kFryer;
        pans.slots = slots(count);
        pans.look = kLook;
        return add(pans);
    }
    StationGroup& machine(Delivery gives, StartsBy startsBy, bool timerPerSlot = false) {
        return add(Machine{.identity = next(),
                           .item = r01::kMixer,
                           .slot = slots(1)[0],
                           .look = kLook,
                           .startsBy = startsBy,
                           .timerPerSlot = timerPerSlot,
                           .gives = gives});
    }
    // A tapped machine whose one run fills several places.
    void boil(Delivery gives, std::vector<Delivery> alsoGives) {
        add(Machine{.identity = next(),
                    .item = r01::kMixer,
                    .slot = slots(1)[0],
                    .look = kLook,
                    .gives = gives,
                    .alsoGives = std::move(alsoGives)});
    }
    // Filled only while the heat of its own gauge is inside the band.
    void boiler(Delivery gives) {
        // The gauge's two buttons take rows 0 and 1 of one column. It is added before the machine
        // because whileInBand refers to it, and by then next() has moved on, so the machine gets a
        // column of its own.
        auto& heat = add(Gauge{.identity = next(), .raise = slots(2)[0], .lower = slots(2)[1], .look = kLook});
        add(Machine{.identity = next(),
                    .item = r01::kMixer,
                    .slot = slots(1)[0],
                    .look = kLook,
                    .startsBy = StartsBy::Itself,
                    .whileInBand = heat,
                    .gives = gives});
    }
    // Glasses that are never thrown away; what nobody wants waits in holding slots.
    StationGroup& glasses(Dishes dishes) {
        // The holding slots come first because the glasses name them in parksIn. They accept the
        // same dishes, so any finished glass fits there.
        auto& holding = add(Containers{.firstIdentity = next(), .slots = slots(2), .look = kLook, .dishes = dishes});
        return add(Containers{.firstIdentity = next(),
                              .slots = slots(2),
                              .look = kLook,
                              .dishes = dishes,
                              .throwable = false,
                              .parksIn = {holding}});
    }
    void mixer(Delivery gives) {
        add(Mixer{.identity = next(), .item = r01::kMixer, .slot = slots(1)[0], .look = kLook, .gives = gives});
    }
    // Without gives the stock just holds goods for a topping to spend; with gives it delivers to a
    // station itself.
    StationGroup& stock(Delivery gives = {}) {
        return add(Stock{.firstIdentity = next(), .slots = slots(3), .look = kLook, .gives = gives});
    }
    // The second delivery says where the food goes after the station it is first put into. It is
    // needed when that station has no delivery of its own, as with a shared oven.
    void source(Delivery gives, Delivery then = {}) {
        add(Source{.identity = next(), .slot = slots(1)[0], .look = kLook, .gives = gives, .then = then});
    }
    // An empty spends makes the topping free; otherwise it names the stock that the topping draws
    // on.
    void topping(Delivery gives, GroupRef spends = {}) {
        add(Topping{.identity = next(), .slot = slots(1)[0], .look = kLook, .gives = gives, .spends = spends});
    }

private:
    // The layout has to run first, because describe() reports the groups that it adds.
    void setupPlayArea() override {
        layout_(*this);
        std::vector<int> menu;
        for (const GroupPlan& group : describe()) {
            // Groups that pass their food on add nothing to the menu, since customers cannot order
            // from them. In the bowls-and-oven shape the boards repeat 501 and 502, yet the menu
            // is just the plates' 501, 502 and 503.
            for (const Dish& dish : group.gives ? Dishes{} : group.dishes) menu.push_back(dish.recipe);
        }
        std::vector<std::vector<int>> orders;
        // Two random picks a guest make 28 dishes in a shift, and both may be the same dish. The
        // menu must not be empty, so a layout needs at least one final group with dishes.
        for (int guest = 0; guest < kCustomers; ++guest) orders.push_back({randomPick(menu), randomPick(menu)});
        setCustOrders(orders);
    }
    bool canBurn() const override { return true; }

    // Each group has a column of its own.
    int next() const { return 10 * static_cast<int>(groups().size()); }
    // The third group has next() at 20, so its column is at x = 280 and its rows at y = 50, 140
    // and 230. Call this before add(), or the column is the following group's.
    std::vector<Slot> slots(int count) const {
        std::vector<Slot> column;
        for (int row = 0; row < count; ++row) column.push_back({.at = {60 + 11 * next(), 50 + 90 * row}});
        return column;
    }

    Layout layout_;
};

struct Shape {
    const char* name;
    MadeUpKitchen::Layout layout;
};

// The suite gives its tests no names of their own, so this text is what tells which kitchen a
// failure belongs to.
void PrintTo(const Shape& shape, std::ostream* out) {
    *out << shape.name;
}

// Each dish is a recipe number with the layers that make it up. A layout runs again whenever its
// kitchen is opened, so it may keep nothing from one shift to the next.
const Shape kShapes[] = {
    {"FreeToppingsOnABunWithAPatty",
     [](MadeUpKitchen& k) {
         auto& plates = k.plates({{501, {kBase, kMeat}},
                                  {502, {kBase, kMeat, kRed}},
                                  {503, {kBase, kMeat, kGreen}},
                                  {504, {kBase, kMeat, kRed, kGreen}},
                                  {505, {kBase, kMeat, kGreen, kBlue}},
                                  {506, {kBase, kBlue}}});
         k.source({.onto = plates, .layer = kBase});
         // The patty needs the bun under it, so a done patty has to wait in its pan until a plate
         // with kBase is there. Dish 506 takes no patty at all, so not every bun may get one.
         k.source({.onto = k.pans({.gives = {.onto = plates, .layer = kMeat, .needs = {kBase}}})});
         for (int layer : {kRed, kGreen, kBlue}) k.topping({.onto = plates, .layer = layer});
     }},
    {"ASauceOnEitherBase",
     [](MadeUpKitchen& k) {
         auto& plates = k.plates({{501, {kBase}},
                                  {502, {kBase, kRed}},
                                  {503, {kOtherBase, kRed}},
                                  {504, {kBase, kOtherBase, kRed}},
                                  {505, {kOtherBase}}});
         k.source({.onto = plates, .layer = kBase, .fit = Fit::Any});
         k.source({.onto = k.pans({.gives = {.onto = plates, .layer = kOtherBase, .fit = Fit::Any}})});
         // Either base will do for the sauce: 502 has it on kBase, 503 on kOtherBase and 504 on
         // both together.
         k.topping({.onto = plates, .layer = kRed, .needsAnyOf = {kBase, kOtherBase}});
     }},
    {"AJamMakerSpreadsAPlateForEachLevel",
     [](MadeUpKitchen& k) {
         // Each dish is the one before it plus a layer, so a plate that is ready for 501 can still
         // grow into 502 or 503.
         auto& plates = k.plates({{501, {kBase}}, {502, {kBase, kRed}}, {503, {kBase, kRed, kGreen}}});
         k.source({.onto = plates, .layer = kBase});
         // The unnamed values of the delivery are its target, its layer and the layers it needs,
         // in that order.
         k.pans({.startsBy = StartsBy::Tap, .portionPerLevel = true, .gives = {plates, kRed, {kBase}}}, 1);
         k.topping({.onto = plates, .layer = kGreen, .needs = {kRed}});
     }},
    {"OneOvenBakesForThePlatesOfTheBoxThatStartedIt",
     [](MadeUpKitchen& k) {
         auto& dogs = k.plates({{501, {kBase}}, {502, {kBase, kRed}}}, {}, 2);
         auto& sausages = k.plates({{503, {kOtherBase}}}, {}, 2);
         // The oven has no delivery of its own. The source that fills it decides, through its
         // second delivery, whether the result is kBase for the dogs or kOtherBase for the
         // sausages.
         auto& oven = k.machine({}, StartsBy::Food);
         k.source({.onto = oven}, {.onto = dogs, .layer = kBase});
         k.source({.onto = oven}, {.onto = sausages, .layer = kOtherBase});
         k.topping({.onto = dogs, .layer = kRed});
     }},
    {"CakesOfOneToThreeLayersCreamedByABeater",
     [](MadeUpKitchen& k) {
         auto& plates = k.plates({{501, {kBase}},
                                  {502, {kBase, kBase}},
                                  {503, {kBase, kBase, kBase}},
                                  {504, {kBase, kRed}},
                                  {505, {kBase, kBase, kRed, kRed}},
                                  {506, {kBase, kBase, kGreen}}});
         // Up to three cakes stack on a plate, but none goes on top of red or green, so the plate
         // needs its full height before it is creamed.
         k.source({.onto = plates, .layer = kBase, .excludes = {kRed, kGreen}, .fit = Fit::Any, .upTo = 3});
         // The cream is counted by the cakes: 504 has one kBase and one kRed, 505 two of each. The
         // green topping below has no such count, and 506 has one on two cakes.
         k.mixer({.onto = plates, .layer = kRed, .needs = {kBase}, .perLayer = kBase});
         k.topping({.onto = plates, .layer = kGreen, .needs = {kBase}});
     }},
    {"TwoFoodsShareThePans",
     [](MadeUpKitchen& k) {
         auto& left = k.plates({{501, {kBase}}, {502, {kBase, kRed}}}, {}, 2);
         auto& right = k.plates({{503, {kOtherBase}}}, {}, 2);
         // As with the shared oven, the pans do not know where their food goes, but here three of
         // them can hold both foods side by side.
         auto& pans = k.pans({});
         k.source({.onto = pans}, {.onto = left, .layer = kBase});
         k.source({.onto = pans}, {.onto = right, .layer = kOtherBase});
         k.topping({.onto = left, .layer = kRed});
     }},
    {"TwoBasesShareThePlates",
     [](MadeUpKitchen& k) {
         // No dish has both bases, so the first layer settles whether a plate can become 501 or
         // 502, or else 503 or 504. The red topping suits either pair.
         auto& plates =
             k.plates({{501, {kBase}}, {502, {kBase, kRed}}, {503, {kOtherBase}}, {504, {kOtherBase, kRed}}});
         k.source({.onto = k.pans({.gives = {.onto = plates, .layer = kBase}})});
         k.pans({.startsBy = StartsBy::Tap, .gives = {.onto = plates, .layer = kOtherBase}});
         k.topping({.onto = plates, .layer = kRed});
     }},
    {"StockIsSpentOrTapped",
     [](MadeUpKitchen& k) {
         auto& plates = k.plates({{501, {kBase}}, {502, {kBase, kRed}}, {503, {kBase, kRed, kGreen}}});
         // This stock gives nothing itself and is used up by the red topping; the one in the next
         // chain delivers kBase to the plates.
         auto& rice = k.stock();
         k.machine({.onto = rice}, StartsBy::Tap);
         // The calls run from the inside out: the stock is added first, then the machine that
         // fills it, then the source that feeds the machine.
         k.source({.onto = k.machine({.onto = k.stock({.onto = plates, .layer = kBase})}, StartsBy::Food)});
         k.topping({.onto = plates, .layer = kRed}, rice);
         k.topping({.onto = plates, .layer = kGreen, .needs = {kRed}});
     }},
    {"FilledBowlsGoThroughTheOven",
     [](MadeUpKitchen& k) {
         auto& plates = k.plates({{501, {kBase, kRed}}, {502, {kBase, kGreen}}, {503, {kBase, kGreen, kBlue}}});
         auto& ovens = k.pans({.gives = {.onto = plates, .carries = true}});
         // The boards build just 501 and 502, and carries moves the whole contents on, first into
         // the oven and then to a plate. Dish 503 is a baked 502 that gets its blue on the plate,
         // so it has no board recipe.
         auto& boards = k.plates({{501, {kBase, kRed}}, {502, {kBase, kGreen}}}, {.onto = ovens, .carries = true}, 2);
         k.source({.onto = boards, .layer = kBase});
         // Red and green exclude each other because no dish has both; a bowl with the two of them
         // would fit no order.
         k.topping({.onto = boards, .layer = kRed, .excludes = {kGreen}});
         k.topping({.onto = boards, .layer = kGreen, .excludes = {kRed}});
         k.topping({.onto = plates, .layer = kBlue, .needs = {kGreen}});
     }},
    {"TwoStagesAndAPanThatIsItsOwnDish",
     [](MadeUpKitchen& k) {
         // The meat goes into the wok as its second stage, not onto the plate: what is delivered
         // is kBase alone, which is all that 501 consists of.
         auto& woks = k.pans({.secondStage = kMeat, .gives = {.onto = k.plates({{501, {kBase}}}), .layer = kBase}});
         k.source({.onto = woks});
         k.topping({.onto = woks, .layer = kMeat});
         // The skillets have dishes and no delivery, so they count as a final group and customers
         // can order 502 and 503 straight from them.
         auto& skillets = k.pans({.dishes = {{502, {kOtherBase}}, {503, {kOtherBase, kRed}}}});
         k.source({.onto = skillets, .layer = kOtherBase});
         k.topping({.onto = skillets, .layer = kRed});
     }},
    {"ABoilerThatBoilsOnlyWhileTheHeatIsInItsBand",
     [](MadeUpKitchen& k) {
         auto& plates = k.plates({{501, {kBase}}, {502, {kBase, kRed}}});
         auto& meat = k.stock();
         k.boiler({.onto = meat});
         k.source({.onto = plates, .layer = kBase});
         k.topping({.onto = plates, .layer = kRed}, meat);
     }},
    {"AFryerWhoseOilIsRefilledAfterTenBatches",
     [](MadeUpKitchen& k) {
         auto& plates = k.plates({{501, {kBase}}, {502, {kBase, kRed}}});
         k.source({.onto = k.pans(
                       {.wear = {.batches = 10, .refillSeconds = 3.35f}, .gives = {.onto = plates, .layer = kBase}})});
         k.topping({.onto = plates, .layer = kRed, .needs = {kBase}});
     }},
    {"ABoilerThatGivesUntilItsNoodlesAreStale",
     [](MadeUpKitchen& k) {
         auto& plates = k.plates({{501, {kBase}}, {502, {kBase, kRed}}});
         k.pans({.startsBy = StartsBy::Tap, .givesUntilStale = true, .gives = {.onto = plates, .layer = kBase}}, 1);
         k.topping({.onto = plates, .layer = kRed, .needs = {kBase}});
     }},
    {"AGrillerOfItsOwnTimeServesOnePlateATapFromTheLast",
     [](MadeUpKitchen& k) {
         auto& plates = k.plates({{501, {kBase}}, {502, {kBase, kRed}}});
         k.pans({.startsBy = StartsBy::Tap,
                 .seconds = 1.5f,
                 .portionsOneATap = true,
                 .gives = {.onto = plates, .layer = kBase, .fromLast = true}},
                1);
         k.topping({.onto = plates, .layer = kRed, .needs = {kBase}});
     }},
    {"OneBoilFillsTheStoragesOfTwoFoods",
     [](MadeUpKitchen& k) {
         auto& plates = k.plates({{501, {kBase, kRed}}, {502, {kBase, kGreen}}});
         auto& meat = k.stock();
         auto& fish = k.stock();
         // One run fills both stocks, while the red topping spends just the meat and the green one
         // just the fish, so the two can run out at different times.
         k.boil({.onto = meat}, {{.onto = fish}});
         k.source({.onto = plates, .layer = kBase});
         k.topping({.onto = plates, .layer = kRed}, meat);
         k.topping({.onto = plates, .layer = kGreen}, fish);
     }},
    {"AJuiceThatNobodyWantsWaitsInAHoldingSlot",
     [](MadeUpKitchen& k) {
         // No dish mixes the two juices, so a glass filled with the wrong one cannot be turned
         // into the other and has to be parked.
         auto& glasses = k.glasses({{503, {kBlue}}, {504, {kGreen}}});
         k.machine({.onto = glasses, .layer = kBlue}, StartsBy::Tap);
         k.machine({.onto = glasses, .layer = kGreen}, StartsBy::Tap);
     }},
    {"OnePotForAllBowlsAndATapForEachGlass",
     [](MadeUpKitchen& k) {
         auto& bowls = k.plates({{501, {kBase}}, {502, {kBase, kRed}}});
         k.source({.onto = k.pans({.gives = {.onto = bowls, .layer = kBase, .toAll = true}}, 1)});
         k.topping({.onto = bowls, .layer = kRed});
         auto& glasses = k.plates({{503, {kBlue}}}, {}, 2);
         // Two machines, each tied to one glass by its slot number. The green machine below serves
         // a group of three places alone, with a timer for each.
         for (int glass : {0, 1}) k.machine({.onto = glasses, .layer = kBlue, .slot = glass}, StartsBy::Tap);
         k.machine({.onto = k.plates({{504, {kGreen}}}), .layer = kGreen}, StartsBy::Tap, true);
     }},
};

// Opens the made-up kitchen on the goals as they are set.
void openMadeUpKitchen(const MadeUpKitchen::Layout& layout, float patience) {
    selectRunningTruck(1);
    setCustWaitTime(patience);
    setNextCustTime(3);
    // The factory holds layout by reference, so the kitchen must have been made before this
    // function returns. It must also be made before the running restaurant changes to 2 below.
    director().replaceScene([&] { return make<MadeUpKitchen>(layout); });
    wait(0.05);
    // The items stay restaurant 1's, whose own customers would wait for ever.
    selectRunningTruck(2);
}

class Autoplay : public testing::TestWithParam<Shape> {
protected:
    static ShiftResult play(const Tactics& tactics, std::optional<int> specialGoal, float patience) {
        // One coin and 14 customers are easy limits, so a win depends mostly on the special goal.
        // That goal is added as a type without a limit of its own.
        std::vector<int> types = {kGoalCoins, kGoalCustomers};
        if (specialGoal) types.push_back(*specialGoal);
        setLevelGoals(std::move(types), {1, kCustomers});
        openMadeUpKitchen(GetParam().layout, patience);
        return Player(tactics).playShift();
    }

    Session game_;
};

TEST_P(Autoplay, ServesEverybodyWithoutWasteInEveryStyle) {
    launch();
    reachShift({1, 10, 1}, true);
    for (const Tactics& tactics : tacticsToTry()) {
        // Throwing food away or burning it breaks one of these goals and so costs the win. Lost
        // customers break neither, which is why they are checked separately.
        for (int specialGoal : {kGoalNoDustbin, kGoalNoBurn}) {
            const ShiftResult result = play(tactics, specialGoal, 20);
            EXPECT_TRUE(result.won && result.customersLost == 0) << tactics.name << ": " << result.summary;
        }
    }
}

TEST_P(Autoplay, KeepsServingWhenCustomersLeaveTheirFoodBehind) {
    launch();
    reachShift({1, 10, 1}, false);
    for (const Tactics& tactics : tacticsToTry()) {
        const ShiftResult result = play(tactics, std::nullopt, 7);
        // With a patience of 7 instead of 20 customers may leave before their food is ready. More
        // than 14 of the 28 dishes ordered must still be served, so a player that stalls on
        // leftover food fails.
        EXPECT_GT(result.dishesServed, kCustomers) << tactics.name << ": " << result.summary;
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, Autoplay, testing::ValuesIn(kShapes));

TEST(AutoplayVerdict, NamesADishThatIsOrderedBeforeItUnlocks) {
    Session game;
    launch();
    reachShift({1, 1, 1}, true);
    openShift(1, 1, 1);
    setCustOrder(2, {r01::kBowCake});

    const ShiftResult result = Player(tacticsToTry().front()).playShift(60);
    // Neither won nor ended: the player has to stop by itself in a shift that is still running and
    // say which dish held it up.
    EXPECT_FALSE(result.won || result.ended);
    EXPECT_THAT(result.summary, testing::HasSubstr("506 cannot be made here"));
}

// A counter that makes its dishes at once, so only the door holds the shift back: a customer comes every 3 s while
// 5 s are left, and orders two dishes. 30 of them take 15 customers, who come in about 50 s. The boosters chosen before
// a level do not open the door sooner; the second chance's 30 more seconds (or 3 more customers) do, but only once, and
// a broken special goal is not bought back.
TEST(AutoplaySecondChance, BuysItOnlyWhenNothingElseWins) {
    // The limit is in seconds for kGoalTime and in customers for kGoalCustomers. A case can have
    // bought set and won not, when even the second chance is too little.
    struct Case {
        const char* name;
        int limitKind;
        int limit;
        std::optional<int> specialGoal;
        bool won;
        bool bought;
    };
    constexpr int kDishes = 30;
    constexpr float kPatience = 60;
    // Customers who want what the counter does not make leave soon.
    constexpr int kNotOnTheMenu = 509;
    constexpr float kLittlePatience = 3;
    // Everything goes straight onto the plates with no pans or machines, so there is no cooking
    // for a booster to shorten.
    const MadeUpKitchen::Layout counter = [](MadeUpKitchen& k) {
        auto& plates = k.plates({{501, {kBase}}, {502, {kBase, kRed}}});
        k.source({.onto = plates, .layer = kBase});
        k.topping({.onto = plates, .layer = kRed});
    };
    // With 70 s the door stays open for 65, enough for the 50 needed. 35 s give 30, and 60 once 30
    // s are bought; 20 s give 15, then 45, still too few. 13 customers order 26 dishes, and 3 more
    // bring that to 32.
    const Case cases[] = {
        {"time enough", kGoalTime, 70, std::nullopt, true, false},
        {"time short", kGoalTime, 35, std::nullopt, true, true},
        {"time short even then", kGoalTime, 20, std::nullopt, false, true},
        {"customers short", kGoalCustomers, 13, std::nullopt, true, true},
        {"a lost customer", kGoalTime, 35, kGoalNoLostCustomer, false, false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        // A new session for each case keeps the diamonds and progress of one out of the next.
        Session game;
        launch();
        // Far enough for the boosters that cook at once and never burn.
        reachShift({2, 10, 1}, true);
        const int diamonds = getDiamond();
        const auto setGoals = [&] {
            std::vector<int> types = {kGoalDishes, each.limitKind};
            if (each.specialGoal) types.push_back(*each.specialGoal);
            setLevelGoals(std::move(types), {kDishes, each.limit});
        };
        // tryShift calls this for each attempt. Goals, kitchen and orders are set up again every
        // time, so a lost attempt leaves nothing behind for the next.
        const auto play = [&](const Tactics& tactics, const std::vector<int>& boosters, int continues) {
            setGoals();
            openMadeUpKitchen(counter, each.specialGoal ? kLittlePatience : kPatience);
            // This has to follow the opening of the kitchen, whose setup writes orders from its
            // own menu and would replace these.
            if (each.specialGoal) setCustOrders(std::vector<std::vector<int>>(kScriptedCustomers, {kNotOnTheMenu}));
            for (int booster : boosters) chooseBooster(booster);
            return Player(tactics, continues).playShift();
        };
        setGoals();
        const Trial trial = tryShift(play);
        // Stops here if nothing was tried, as back() on an empty list is undefined.
        ASSERT_FALSE(trial.tries.empty());
        const std::string& last = trial.tries.back();
        EXPECT_EQ(trial.won, each.won) << last;
        // Counts a second chance only if the win needed it, so the 20 s case expects 0 although
        // one was bought.
        EXPECT_EQ(trial.continues, each.won && each.bought ? 1 : 0) << last;
        // Every booster was tried without it first.
        EXPECT_EQ(last.find("+second chance") != std::string::npos, !each.won || each.bought) << last;
        // It was bought once, with the diamonds that were given for it, and a win pays its shift's diamonds.
        EXPECT_EQ(last.find("1 second chance bought") != std::string::npos, each.bought) << last;
        // A lost case must end with the diamonds it started with, even the 20 s one that bought a
        // second chance.
        EXPECT_EQ(getDiamond(), diamonds + (trial.won ? diamondsForShift(1) : 0));
        EXPECT_EQ(last.find("the special goal broke") != std::string::npos, each.specialGoal.has_value()) << last;
    }
}

}  // namespace
