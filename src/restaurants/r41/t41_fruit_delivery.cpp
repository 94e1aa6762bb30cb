/*
 * Runs the basket's refill as a cycle on a single bell: the constructor fills the basket, runIfDue
 * raises the call once it is empty, and a tap answers it. The bell stays busy for the whole trip,
 * while calling_ lasts only from the call to the tap. Neither step happens while the bell is busy
 * or any fruit is left.
 */
#include "restaurants/r41/t41_fruit_delivery.h"

#include <algorithm>

#include "engine/scene/actions.h"
#include "restaurants/kit/kitchen.h"

using namespace engine;

FruitDeliveryGroup::FruitDeliveryGroup(Kitchen& kitchen, FruitDelivery delivery)
    : StationGroup(kitchen, StationKind::Machine), spec_(std::move(delivery)) {
    build(spec_.identity, {spec_.slot}, spec_.look, 1);
    spec_.gives.toAll = true;
    refill(first());
}

TapPlan FruitDeliveryGroup::plan(const Station& bell, bool) const {
    if (bell.getIsBusy() || !basketIsEmpty()) return {};
    return {TapPlan::Start};
}

bool FruitDeliveryGroup::tap(Station& bell, bool doubleTap) {
    if (plan(bell, doubleTap).action != TapPlan::Start) return false;
    bell.setIsBusy(true);
    calling_ = false;
    // The hook comes before the sequence below: one that stops the bell's actions, as fetchFruit
    // does, would otherwise cancel the refill and leave the bell busy.
    if (spec_.onCall) spec_.onCall(bell, spec_.unloadSeconds, spec_.awaySeconds);
    bell.run(sequence(delay(spec_.unloadSeconds), call([this, &bell] {
                          refill(bell);
                          kitchen().reportFinished(bell);
                          kitchen().runMachines();
                      }),
                      delay(spec_.awaySeconds - spec_.unloadSeconds), call([this, &bell] {
                          bell.setIsBusy(false);
                          // The basket may have run out again while the bell was busy, when
                          // runIfDue returns early, so it is asked once more.
                          runIfDue();
                      })));
    return true;
}

// The bell calls as soon as the last fruit is gone and the deer is not on its way.
void FruitDeliveryGroup::runIfDue() {
    Station& bell = first();
    if (calling_ || bell.getIsBusy() || !basketIsEmpty()) return;
    calling_ = true;
    if (spec_.onEmpty) spec_.onEmpty(bell);
}

GroupPlan FruitDeliveryGroup::describe() const {
    GroupPlan plan = StationGroup::describe();
    plan.gives = routeOf(spec_.gives);
    plan.startsBy = StartsBy::Tap;
    plan.cookSeconds = spec_.unloadSeconds;
    return plan;
}

bool FruitDeliveryGroup::basketIsEmpty() const {
    const auto& fruit = static_cast<StationGroup*>(spec_.gives.onto)->stations();
    // A basket without stations counts as empty too.
    return std::ranges::none_of(fruit, [](const Station* each) { return each->getIsItemReady(); });
}

void FruitDeliveryGroup::refill(const Station& bell) const {
    give(spec_.gives, bell);
}
