/*
 * Hands out one helping a tap along a fixed route, and may use up a portion of another group's
 * stock for it. A topping is first turned into a Source, so both kinds share one set of rules. The
 * stock is never counted here: nextPortion() looks for a ready portion each time, and finding none
 * refuses the tap.
 */
#include "restaurants/kit/groups/dispenser_group.h"

#include <algorithm>

#include "restaurants/kit/kitchen.h"

namespace {

Source asSource(const Topping& topping) {
    Source source{.identity = topping.identity,
                  .item = topping.item,
                  .slot = topping.slot,
                  .look = topping.look,
                  .gives = topping.gives,
                  .spends = topping.spends,
                  .holdsStock = topping.holdsStock,
                  .spendsHighestFirst = topping.spendsHighestFirst,
                  .onGive = topping.onGive,
                  .onRefuse = topping.onRefuse};
    // A topping that names no fit goes by Fit::Filled.
    source.gives.fit = topping.gives.fit.value_or(Fit::Filled);
    return source;
}

}  // namespace

DispenserGroup::DispenserGroup(Kitchen& kitchen, Source source, StationKind kind)
    : StationGroup(kitchen, kind), spec_(std::move(source)) {
    // A locked item still gets its station, with no usable slot.
    const bool unlocked = spec_.item == kNoItem || kitchen.isUnlocked(spec_.item);
    build(spec_.identity, {spec_.slot}, spec_.look, unlocked ? 1 : 0);
    if (spec_.holdsStock) {
        // The portions become children of this station, so they move with it. Their group must
        // already be built.
        for (Station* portion : spec_.spends->stations()) portion->moveToParent(first());
    }
}

DispenserGroup::DispenserGroup(Kitchen& kitchen, const Topping& topping)
    : DispenserGroup(kitchen, asSource(topping), StationKind::Topping) {}

TapPlan DispenserGroup::plan(const Station&, bool) const {
    return spec_.spends && !nextPortion() ? TapPlan{} : planGiving(spec_.gives);
}

bool DispenserGroup::tap(Station& station, bool doubleTap) {
    if (plan(station, doubleTap).action == TapPlan::Nothing) {
        // Reached when the stock has run out as well as when the route has nowhere to give.
        if (spec_.onRefuse) spec_.onRefuse(station);
        return false;
    }
    give(spec_.gives, station);
    // Spent only after the helping is given, so a refused tap costs nothing.
    if (Station* portion = nextPortion()) kitchen().resetItem(*portion);
    if (spec_.onGive) spec_.onGive(station);
    return true;
}

GroupPlan DispenserGroup::describe() const {
    GroupPlan plan = StationGroup::describe();
    plan.gives = routeOf(spec_.gives);
    // A tap does not give along this route; a cooker that receives the helping sends its cooked
    // food along it.
    plan.then = routeOf(spec_.then);
    if (spec_.spends) plan.spends = spec_.spends->identity();
    return plan;
}

// With portions 0 and 2 ready out of three, this picks 0, or 2 when spendsHighestFirst is set.
// Null means none is ready or the source spends nothing.
Station* DispenserGroup::nextPortion() const {
    if (!spec_.spends) return nullptr;
    const auto& portions = spec_.spends->stations();
    const auto isReady = [](const Station* portion) { return portion->getIsItemReady(); };
    if (spec_.spendsHighestFirst) {
        const auto last = std::ranges::find_if(portions.rbegin(), portions.rend(), isReady);
        return last != portions.rend() ? *last : nullptr;
    }
    const auto found = std::ranges::find_if(portions, isReady);
    return found != portions.end() ? *found : nullptr;
}
