/*
 * Collects delivered layers in slots, works out after each delivery whether the slot is ready, and
 * answers a tap by serving, giving or throwing. The decision is made in plan() without changing
 * anything, and tap() carries it out, so a forecast and a real tap agree. Stock goes through the
 * same code, with its spec filled in from the smaller Stock description.
 */
#include "restaurants/kit/groups/container_group.h"

#include "restaurants/kit/kitchen.h"
#include "state/sound.h"

ContainerGroup::ContainerGroup(Kitchen& kitchen, Containers containers, StationKind kind)
    : StationGroup(kitchen, kind), spec_(std::move(containers)) {
    // The order matters: throwable defaults to the opposite of servesFirstReady. From here on both
    // hold a value, which the other methods read without asking.
    spec_.servesFirstReady = spec_.servesFirstReady.value_or(false);
    spec_.throwable = spec_.throwable.value_or(!*spec_.servesFirstReady);
    setHiddenWhenEmpty(spec_.hiddenWhenEmpty);
    int usable = std::ssize(spec_.slots);
    // A level wins over a capacity when both are named, and with neither every slot is usable.
    if (spec_.levelOf != kNoItem) {
        usable = kitchen.level(spec_.levelOf);
    } else if (spec_.capacityOf != kNoItem) {
        usable = kitchen.capacity(spec_.capacityOf);
    }
    build(spec_.firstIdentity, spec_.slots, spec_.look, usable);
    // Cleared directly and not through resetItem(), so set-up plays no reset sound and runs no
    // onReset.
    for (Station* slot : stations()) clear(*slot);
}

ContainerGroup::ContainerGroup(Kitchen& kitchen, const Stock& stock)
    : ContainerGroup(kitchen,
                     {.firstIdentity = stock.firstIdentity,
                      .capacityOf = stock.capacityOf,
                      .levelOf = stock.levelOf,
                      .slots = stock.slots,
                      .look = stock.look,
                      .hiddenWhenEmpty = stock.hiddenWhenEmpty,
                      .throwable = false,
                      .gives = stock.gives,
                      .resetSound = stock.resetSound,
                      .onReset = stock.onReset},
                     StationKind::Stock) {
    onGive_ = stock.onGive;
}

// With servesFirstReady, a touch on one slot acts on the first that is ready, idle and takes taps,
// or on none.
Station* ContainerGroup::aim(Station& touched) const {
    if (!*spec_.servesFirstReady) return &touched;
    for (Station* slot : stations()) {
        if (slot->getIsItemReady() && !slot->getIsBusy() && slot->takesTaps()) return slot;
    }
    return nullptr;
}

TapPlan ContainerGroup::plan(const Station& slot, bool doubleTap) const {
    if (slot.getIsBusy() || slot.isEmpty()) return {};
    // Asked before readiness, so a half-filled container can be thrown away too.
    if (doubleTap && *spec_.throwable) return {TapPlan::Throw};
    if (!slot.getIsItemReady()) return {};
    // A route to give along comes before serving, even when the group has dishes.
    if (spec_.gives.onto || spec_.dishes.empty()) return planGiving(spec_.gives);
    return {TapPlan::Serve, {slot.getIdentity()}};
}

bool ContainerGroup::tap(Station& slot, bool doubleTap) {
    switch (plan(slot, doubleTap).action) {
        case TapPlan::Throw: kitchen().dustbinAction(slot, slot); return true;
        case TapPlan::Give:
            give(spec_.gives, slot);
            // Emptied after the giving, which still needs the contents; onGive_ then sees a slot
            // already reset.
            kitchen().resetItem(slot);
            if (onGive_) onGive_(slot);
            return true;
        case TapPlan::Serve:
            // When no one takes the dish, the tap counts only if the dish could be parked.
            if (!kitchen().serve(slot, !spec_.stillWhenServed)) return park(slot);
            if (spec_.serveSound) playSound(spec_.serveSound);
            return true;
        default: return false;
    }
}

void ContainerGroup::receive(Station& slot, const Delivery& delivery, const Station& giver) {
    StationGroup::receive(slot, delivery, giver);
    updateRecipe(slot, spec_.dishes);
    // Without dishes any delivery makes the slot ready; with them, only layers that match a recipe
    // do.
    slot.setIsItemReady(spec_.dishes.empty() || slot.getReceipe() != kNoRecipe);
}

void ContainerGroup::landed(Station& slot) {
    if (spec_.onArrive) return spec_.onArrive(slot);
    StationGroup::landed(slot);
}

void ContainerGroup::resetItem(Station& slot) {
    clear(slot);
    if (spec_.resetSound) playSound(spec_.resetSound);
    if (spec_.onReset) spec_.onReset(slot);
}

// A dish that nobody took moves to a free holding slot, layers and all.
bool ContainerGroup::park(Station& slot) {
    if (!spec_.parksIn.onto) return false;
    Delivery parking = spec_.parksIn;
    // Set on a copy, so the spec's own route stays as configured; describe() does the same for its
    // plan.
    parking.carries = true;
    if (!give(parking, slot)) return false;
    kitchen().resetItem(slot);
    return true;
}

GroupPlan ContainerGroup::describe() const {
    GroupPlan plan = StationGroup::describe();
    plan.gives = routeOf(spec_.gives);
    if (auto parking = routeOf(spec_.parksIn)) {
        parking->carries = true;
        plan.parks = parking;
    }
    plan.dishes = spec_.dishes;
    plan.throwable = *spec_.throwable;
    return plan;
}
