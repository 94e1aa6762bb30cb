/*
 * Takes a snapshot of the kitchen in plain values, changing nothing. The groups give their rules,
 * and each unlocked slot adds its state, its timer and what a tap or double tap would do. One list
 * of hit boxes, gathered at the start, serves the hit tests of all the slots.
 */
#include "restaurants/kit/cook_timer.h"
#include "restaurants/kit/kitchen.h"

using namespace engine;

KitchenPlan Kitchen::describe() const {
    KitchenPlan plan;
    plan.reserve(groups_.size());
    const TapTargets targets = tapTargets();
    for (const auto& group : groups_) {
        GroupPlan described = group->describe();
        described.slots.reserve(group->stations().size());
        for (const Station* each : group->stations()) {
            if (!each->isLocked()) described.slots.push_back(describe(*each, targets));
        }
        if (!described.slots.empty()) plan.push_back(std::move(described));
    }
    return plan;
}

SlotPlan Kitchen::describe(const Station& station, const TapTargets& targets) const {
    const StationGroup& group = station.group();
    SlotPlan plan{.identity = station.getIdentity(),
                  .tapPoint = tapPoint(station, targets),
                  .filled = !station.isEmpty(),
                  .busy = station.getIsBusy(),
                  .ready = station.getIsItemReady(),
                  .burnt = station.getIsBurned(),
                  .layers = station.layers(),
                  .recipe = station.getReceipe()};
    if (const CookTimer* timer = station.runningTimer()) {
        plan.secondsLeft = timer->secondsLeft();
        plan.burnsIn = timer->burnsIn();
        plan.emptiesIn = timer->emptiesIn();
    }
    if (const Delivery* own = group.ownRoute(station)) plan.gives = routeOf(*own);
    // The group may aim a tap at another station than the one touched, so both plans are made for
    // the station it names. When it names none, both stay at Nothing.
    if (const Station* meant = group.aim(*this->station(plan.identity))) {
        plan.tap = group.plan(*meant, false);
        plan.doubleTap = group.plan(*meant, true);
    }
    return plan;
}

// The centre, or where a neighbour covers that, a point towards the edge.
std::optional<Vec2> Kitchen::tapPoint(const Station& station, const TapTargets& targets) const {
    if (!station.takesTaps()) return std::nullopt;
    const auto own = std::ranges::find(targets, &station, &TapTargets::value_type::first);
    const Rect box = own != targets.end() ? own->second : station.worldBox();
    // Nine points at most, centre first. A box 100 wide and 60 high is tried at 0, 30 and -30
    // across, then the same 18 up, then 18 down. A point counts only if the hit test there finds
    // this very station.
    for (float up : {0.f, 0.3f, -0.3f}) {
        for (float across : {0.f, 0.3f, -0.3f}) {
            const Vec2 point = box.center() + Vec2{across * box.size.width, up * box.size.height};
            if (stationAt(targets, point) == &station) return point;
        }
    }
    return std::nullopt;
}
