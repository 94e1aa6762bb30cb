// How each dish of a kitchen is made, worked out backwards from the kitchen's description of itself.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "restaurants/kit/kitchen_plan.h"

namespace playtest {

struct Need;
using NeedPtr = std::shared_ptr<const Need>;

// One station's way of bringing something to a slot.
struct Supply {
    int giver = kNoStation;  // A group. A cooker that starts on a tap is its own giver.
    Route route;
    NeedPtr input;  // What the giver must hold first.
    NeedPtr stock;  // The portion that it spends.
};

struct Step {
    Layers brings;
    std::vector<Supply> ways;
};

// Certain food in a slot of a group, and the steps that put it there.
struct Need {
    int group = kNoStation;
    Layers layers;
    // Any content will do, as in a pan whose food becomes one layer on the plate.
    bool anyContent = false;
    // Where the food must go next; it tells apart the foods of a shared cooker.
    std::optional<Route> leavesBy;
    std::vector<Step> steps;
};

class Cookbook {
public:
    explicit Cookbook(const KitchenPlan& kitchen);

    // One for each group that serves it; none when it cannot be made here.
    const std::vector<NeedPtr>& waysToMake(int recipe) const;
    // What can be prepared without knowing the orders, as every dish of a group starts with it: one for each slot.
    const std::vector<NeedPtr>& staples() const { return staples_; }

private:
    void addStaples(const KitchenPlan& kitchen, const GroupPlan& group, const std::vector<NeedPtr>& dishes);

    std::map<int, std::vector<NeedPtr>> dishes_;
    std::vector<NeedPtr> staples_;
};

const GroupPlan* findGroup(const KitchenPlan& kitchen, int identity);

// The steps still to take from that content; nothing when it can never become what is needed.
std::optional<std::vector<const Step*>> stepsLeft(const Need& need, const Layers& held, bool filled);

}  // namespace playtest
