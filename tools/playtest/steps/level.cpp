// Steps that look at a running level and put its rules to the test in any kitchen.
#include <map>

#include "engine/core/format.h"
#include "engine/scene/director.h"
#include "level/pa_top_panel.h"
#include "level/referee/seats.h"
#include "level/screens/chosen_boosters.h"
#include "playtest/driver.h"
#include "playtest/kitchens.h"
#include "playtest/registry.h"
#include "playtest/session.h"
#include "restaurants/kit/kitchen.h"
#include "state/level_state.h"
#include "widgets/navigation.h"

using namespace engine;

namespace playtest {
namespace {

int goalNamed(const std::string& name) {
    static const std::map<std::string, int> kinds{{"coins", kGoalCoins},         {"likes", kGoalLikes},
                                                  {"dishes", kGoalDishes},       {"customers", kGoalCustomers},
                                                  {"seconds", kGoalTime},        {"dustbin", kGoalNoDustbin},
                                                  {"lost", kGoalNoLostCustomer}, {"burnt", kGoalNoBurn}};
    // Refused here, before the caller has changed any goals, so a misspelt kind leaves the running
    // level as it was.
    if (!kinds.contains(name)) throw BadUsage(name + " is no kind of goal");
    return kinds.at(name);
}

void reopenWithGoals(const Words& words) {
    // Kinds and amounts alternate, and the optional special goal has no amount. "goals likes 3
    // seconds 20 burnt" gives the kinds likes, seconds and burnt with the amounts 3 and 20, so the
    // list of kinds can be one longer than the list of amounts.
    std::vector<int> types = {goalNamed(words[0]), goalNamed(words[2])};
    if (words.has(4)) types.push_back(goalNamed(words[4]));
    setLevelGoals(std::move(types), {words.integer(1), words.integer(3)});
    // The goals are stored first, because the kitchen opened here is the one meant to run with
    // them. The wait that follows lets the change of scene finish, for ten seconds at most, so
    // that the next step meets the new kitchen and not the old one.
    RedirectToKitchen();
    waitUntil([] { return !director().isChangingScene(); }, 10);
}

// As `levels` writes them: 502+501.
std::string orderOf(const CustPopup& customer) {
    std::string order;
    // Only the first recipe goes without a plus sign; a customer with an empty list gives an empty
    // string.
    for (int recipe : customer.getActivityList()) order += format(order.empty() ? "%d" : "+%d", recipe);
    return order;
}

// One line per customer, so "expect orders = 502+501" holds if anyone waiting has that order. With
// nobody waiting it prints nothing.
void printOrders(const Words&) {
    for (const CustPopup* customer : kitchen().referee().seats().waiting()) print(orderOf(*customer));
}

void printSeats(const Words&) {
    for (const CustPopup* customer : kitchen().referee().seats().waiting()) {
        // The place comes first, as in "2 502+501", which tells two customers with the same order
        // apart.
        print(format("%d %s", customer->getPopupIndex(), orderOf(*customer)));
    }
}

const Steps kSteps{
    {"goals", "GOAL TARGET LIMIT AMOUNT [SPECIAL]", "opens the shift again with other goals, named as in `levels`",
     reopenWithGoals},
    {"booster", "ID", "switches on a booster that is chosen before a level",
     [](const Words& words) { chooseBooster(words.integer(0)); }},
    {"orders", "", "prints each waiting customer's order, the least patient first", printOrders},
    {"seats", "", "prints each waiting customer's place, 0 to 3, and order, the least patient first", printSeats},
};

// In the first tour GoalHint5 is set before "goals" reopens the kitchen, so that the new opening
// finds it, and the boosters are chosen only after that.
const Tours kTours{{
    {"level opening", R"(launch
        kitchen 1 9 1 upgraded
        set GoalHint5 0
        goals likes 3 seconds 20 burnt
        booster 5003
        booster 5004
        booster 5005
        wait 3
        tap 568 636
        autoplay)"},
    {"level boosters", R"(launch
        kitchen 1 9 1 upgraded
        set BoosterCount_5006 1
        set BoosterCount_5007 1
        set BoosterCount_5008 1
        wait 15
        tap 42 604
        tap 178 604
        tap 110 604
        autoplay)"},
}};

}  // namespace
}  // namespace playtest
