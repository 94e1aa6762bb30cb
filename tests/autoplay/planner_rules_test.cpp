// The planner's rules for what a kitchen says of itself beyond its routes, on kitchens written out as plain plans.
#include "playtest/autoplay/planner.h"

#include <gmock/gmock.h>

using namespace playtest;

namespace {

// Unscoped, so the names convert straight to the int layers of dishes and routes. Counting starts
// at 1, so no food here equals 0.
enum Food : int { kBase = 1, kBlue, kGreen };

// Left to its defaults this is an empty slot on which a tap does nothing. The tests fill in
// further fields on the returned copy.
SlotPlan idle(int identity, TapPlan::Action action = TapPlan::Nothing, std::vector<int> targets = {}) {
    return {.identity = identity, .tapPoint = engine::Vec2{}, .tap = {action, std::move(targets)}};
}

// A player who remembers the coming orders, and so prepares nothing for the customers after them.
std::vector<Move> movesIn(const KitchenPlan& kitchen, const std::vector<Demand>& demands) {
    // The kitchen goes both to the cookbook and to the planner, so the two must be the same plan.
    // Each caller keeps the kitchen in a named variable while it reads the moves, since a move
    // refers to its slot by pointer.
    const Cookbook cookbook(kitchen);
    const Tactics remembering{.name = "from memory", .remembers = 5};
    return Planner(kitchen, cookbook, remembering, demands, true).moves();
}

// Looks at the slot alone, so a move of whatever sort on that slot counts.
bool proposes(const std::vector<Move>& moves, int identity) {
    return std::ranges::any_of(moves, [&](const Move& move) { return move.slot->identity == identity; });
}

// The heat is kept between 20 and 80: turned back a second before it would leave, and sent up from below.
TEST(PlannerRules, KeepsAValueInsideItsBand) {
    // The button is the slot whose tap is expected, or kNoStation where the planner should leave
    // the gauge alone.
    struct Case {
        float value;
        float perSecond;
        int button;
    };
    constexpr int kRaise = 60;
    constexpr int kLower = 61;
    // Rising at 5 a second, 76 would stand at 81 within a second and is turned back, while 70
    // reaches 75 and is left. Falling, 24 would reach 19 and is raised, while 30 reaches 25.
    // Outside the band, 90 falling and 10 rising are already on their way back and need no tap.
    // The limits 20 and 80 themselves count as inside.
    const Case cases[] = {{0, 0, kRaise},      {50, 0, kNoStation},  {76, 5, kLower},    {70, 5, kNoStation},
                          {24, -5, kRaise},    {30, -5, kNoStation}, {100, 0, kLower},   {90, -5, kNoStation},
                          {10, 5, kNoStation}, {80, 0, kNoStation},  {20, 0, kNoStation}};
    for (const Case& each : cases) {
        const KitchenPlan kitchen{{.identity = kRaise,
                                   .kind = StationKind::Gauge,
                                   .slots = {idle(kRaise, TapPlan::Start), idle(kLower, TapPlan::Start)},
                                   .band = Band{.value = each.value,
                                                .low = 20,
                                                .high = 80,
                                                .perSecond = each.perSecond,
                                                .raise = kRaise,
                                                .lower = kLower}}};
        // Without demands, a move can come from the band and from nothing else.
        const std::vector<Move> moves = movesIn(kitchen, {});
        SCOPED_TRACE(testing::Message() << each.value << " at " << each.perSecond << " a second");
        if (each.button == kNoStation) {
            EXPECT_THAT(moves, testing::IsEmpty());
        } else {
            // An assertion that stops the test, because front() on an empty vector is undefined.
            ASSERT_EQ(moves.size(), 1u);
            EXPECT_EQ(moves.front().slot->identity, each.button);
        }
    }
}

// Two fryers make the same food; the one whose oil is being refilled is passed over while it is.
TEST(PlannerRules, ChoosesAWayThatIsNotBlocked) {
    // The round with 0 is the control: it shows that slot 40 is proposed when nothing blocks its
    // fryer.
    for (float blockedFor : {0.f, 3.f}) {
        const auto pans = [&](int identity, float blocked) {
            return GroupPlan{.identity = identity,
                             .kind = StationKind::Cooker,
                             .slots = {idle(identity)},
                             .gives = Route{.onto = 10, .layer = kBase},
                             .cookSeconds = 3,
                             .blockedFor = blocked};
        };
        // Slot 40 feeds fryer 20 and slot 50 feeds fryer 30, and both fryers give the one layer of
        // dish 501 to container 10. While fryer 20 is blocked, a tap on 40 does nothing either.
        const KitchenPlan kitchen{
            {.identity = 10, .kind = StationKind::Container, .slots = {idle(10)}, .dishes = {{501, {kBase}}}},
            pans(20, blockedFor),
            pans(30, 0),
            {.identity = 40,
             .slots = {idle(40, blockedFor > 0 ? TapPlan::Nothing : TapPlan::Give, {20})},
             .gives = Route{.onto = 20}},
            {.identity = 50, .slots = {idle(50, TapPlan::Give, {30})}, .gives = Route{.onto = 30}},
        };
        const std::vector<Move> moves = movesIn(kitchen, {{.recipe = 501}});
        // When both fryers are open either way will do, so slot 50 is required only in the blocked
        // round.
        EXPECT_EQ(proposes(moves, 40), blockedFor == 0) << blockedFor;
        EXPECT_TRUE(blockedFor == 0 || proposes(moves, 50)) << blockedFor;
    }
}

// The only glass holds a blue juice that nobody wants, and the customer at the counter wants a green one.
TEST(PlannerRules, ParksADishThatNobodyWantsWhenItIsInTheWay) {
    const Dishes juices{{503, {kBlue}}, {504, {kGreen}}};
    for (bool holdingIsFree : {true, false}) {
        SlotPlan glass = idle(10, TapPlan::Serve, {10});
        glass.filled = glass.ready = true;
        glass.layers = {kBlue};
        glass.recipe = 503;
        // Copied once the tap is set, so that a double tap on the glass serves just as a single
        // one does.
        glass.doubleTap = glass.tap;
        SlotPlan holding = idle(70);
        // A filled holding slot leaves the blue juice nowhere to go.
        holding.filled = !holdingIsFree;
        const auto machine = [](int identity, int juice) {
            return GroupPlan{.identity = identity,
                             .kind = StationKind::Machine,
                             .slots = {idle(identity)},
                             .gives = Route{.onto = 10, .layer = juice, .toAll = true},
                             .startsBy = StartsBy::Tap};
        };
        const KitchenPlan kitchen{
            {.identity = 70, .kind = StationKind::Container, .slots = {holding}, .dishes = juices},
            {.identity = 10,
             .kind = StationKind::Container,
             .slots = {glass},
             .dishes = juices,
             .parks = Route{.onto = 70, .carries = true}},
            machine(20, kBlue),
            machine(30, kGreen),
        };
        const std::vector<Move> moves = movesIn(kitchen, {{.recipe = 504}});
        const bool parks = std::ranges::any_of(moves, [](const Move& move) { return move.parks; });
        EXPECT_EQ(parks, holdingIsFree);
        // With the holding slot taken, the glass must not be touched by another kind of move
        // either, such as serving blue to the customer who wants green.
        EXPECT_EQ(proposes(moves, 10), holdingIsFree);
    }
}

}  // namespace
