// The `levels` and `items` commands: a restaurant's tables, as its configuration installs them.
#include "engine/core/format.h"
#include "level/level_record.h"
#include "playtest/registry.h"
#include "playtest/session.h"
#include "state/dispatch.h"
#include "state/language.h"
#include "state/progress.h"
#include "state/registry.h"

using namespace engine;

namespace playtest {
namespace {

// Both commands open a Session before they call this and then work with the returned number. The
// check reads RunningTruck after the selection, so an unknown restaurant ends in BadUsage before
// any level configuration is installed.
int prepare(const Words& words) {
    selectRunningTruck(words.integer(0));
    if (!findRestaurant(RunningTruck)) throw BadUsage(format("there is no restaurant %d", RunningTruck));
    resetLevelRecord();
    CMNCfgOnLevelScreen(RunningTruck);
    return RunningTruck;
}

// The separator is left out while the text is still empty, so {1, 2, 3} with "," gives "1,2,3". An
// empty list gives "-", which keeps its column in a tab-separated line from being blank.
std::string joined(const std::vector<int>& numbers, const char* between) {
    std::string text;
    for (int number : numbers) text += format("%s%d", text.empty() ? "" : between, number);
    return text.empty() ? "-" : text;
}

// Whole seconds print as integers, so a table reads as it is written.
std::string joined(const std::vector<float>& seconds, const char* between) {
    // %g keeps six significant digits, which hides the widening to double: 0.1f prints as 0.1.
    std::string text;
    for (float each : seconds) text += format("%s%g", text.empty() ? "" : between, static_cast<double>(each));
    return text.empty() ? "-" : text;
}

// goalKind indexes kWords directly, so the order of the words has to follow the numbering of the
// kinds. A negative kind means that no goal is set.
const char* goalWord(LevelGoalEntry entry) {
    constexpr const char* kWords[] = {"customers", "coins", "dustbin", "lost", "burnt", "likes", "dishes", "seconds"};
    return goalKind(entry) < 0 ? "none" : kWords[goalKind(entry)];
}

// The list ends at the first empty order. Orders {1, 2} and {3} give "1+2,3", and no orders at all
// give an empty text rather than "-".
std::string orders() {
    std::string text;
    for (const auto& order : CustOrder) {
        if (order.empty()) break;
        text += (text.empty() ? "" : ",") + joined(order, "+");
    }
    return text;
}

// The target and the orders are set up again for each shift, because the printed line reads the
// globals they fill. The first column is the level within the restaurant, while selectWhichLevel
// takes it with the restaurant's offset added.
void printLevels(const Words& words) {
    const Session session;
    const int truck = prepare(words);
    for (int level = 1; level <= getTruckLevels(truck); ++level) {
        for (int shift = 1; shift <= kShiftsPerLevel; ++shift) {
            selectWhichSubLevel(shift);
            selectWhichLevel(getLevelNumPref(truck) + level);
            CMNSetLevelTarget(WhichLevel, WhichSubLevel);
            OrderGenerate(truck);
            print(format("%d\t%d\t%s\t%d\t%s\t%d\t%s\t%g\t%g\t%s", level, WhichSubLevel, goalWord(kMainGoal),
                         goalValue(kMainGoal), goalWord(kLimit), goalValue(kLimit), goalWord(kSpecialGoal),
                         CustWaitTime, NextCustTime, orders()));
        }
    }
}

void printItems(const Words& words) {
    const Session session;
    const int truck = prepare(words);
    for (int id = ItemStart; id <= ItemEnd; ++id) {
        const Item item = CMNGetItemDetails(id, truck);
        std::string line =
            format("%d\t%s\t%d", id, std::string(withoutContext(CMNGetItemName(id))).c_str(), item.unlockLevel);
        // A braced list needs one element type, so the prices and coins go through one loop and
        // the times through another. The order of the loops is the order of the columns.
        for (const auto& sequence : {item.upgradePrice, item.coinValue}) line += "\t" + joined(sequence, ",");
        for (const auto& sequence : {item.cookTime, item.burnTime}) line += "\t" + joined(sequence, ",");
        line += "\t" + joined(item.capacity, ",");
        print(line);
    }
}

const Commands kCommands{
    {"levels", "R", "prints a line for each shift: goals, timing and orders", printLevels},
    {"items", "R", "prints a line for each item: unlock level and upgrade tables", printItems},
};

}  // namespace
}  // namespace playtest
