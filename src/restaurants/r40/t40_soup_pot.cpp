/*
 * Runs the pot through filling, pouring, cooking and serving, with the state kept in the station's
 * layers, its busy and ready flags, and servingsLeft_. plan() reads that state and tap() acts on
 * its answer, so a tap does nothing while the pot is busy. receive() and cook() each hold the pot
 * busy until a timed callback frees it, and cook()'s callback also sets the servings that tap()
 * counts down to the reset.
 */
#include "restaurants/r40/t40_soup_pot.h"

#include <algorithm>

#include "engine/scene/actions.h"
#include "restaurants/kit/cook_timer.h"
#include "restaurants/kit/kitchen.h"

using namespace engine;

namespace {

// The pot of soup is not a dish of its own.
constexpr int kNotServed = kNoRecipe;

}  // namespace

SoupPotGroup::SoupPotGroup(Kitchen& kitchen, SoupPot pot)
    : StationGroup(kitchen, StationKind::Container), spec_(std::move(pot)) {
    build(spec_.identity, {spec_.slot}, spec_.look, kitchen.isUnlocked(spec_.item) ? 1 : 0);
    // Needs the station that build() makes. In a constructor the call could not reach an override
    // in a derived class, and the qualified name shows that.
    SoupPotGroup::resetItem(first());
}

TapPlan SoupPotGroup::plan(const Station& pot, bool) const {
    if (pot.isLocked() || pot.getIsBusy()) return {};
    // Asked before isFull(), because cook() leaves the ingredients in: a ready pot that still
    // holds them would otherwise start cooking again.
    if (pot.getIsItemReady()) return planGiving(spec_.gives, servingsLeft_);
    return isFull(pot) ? TapPlan{TapPlan::Start} : TapPlan{};
}

bool SoupPotGroup::tap(Station& pot, bool doubleTap) {
    const TapPlan planned = plan(pot, doubleTap);
    switch (planned.action) {
        case TapPlan::Start: cook(pot); return true;
        case TapPlan::Give:
            give(spec_.gives, pot, servingsLeft_);
            // One serving for each target planned before give() ran. With 6 servings of 6 left and
            // 3 targets, 3 remain and onServe gets 0.5.
            servingsLeft_ -= static_cast<int>(planned.targets.size());
            if (spec_.onServe) {
                spec_.onServe(pot,
                              static_cast<float>(servingsLeft_) / static_cast<float>(kitchen().capacity(spec_.item)));
            }
            if (servingsLeft_ <= 0) kitchen().resetItem(pot);
            return true;
        default: return false;
    }
}

// The stock keeps the pot busy while it pours, and the pot tells the tutorial when it is in.
void SoupPotGroup::receive(Station& pot, const Delivery& delivery, const Station& giver) {
    StationGroup::receive(pot, delivery, giver);
    if (delivery.layer != spec_.ingredients.back()) return;
    // The last layer may already make isFull() true, so only this flag keeps a tap from cooking
    // before the pour ends.
    pot.setIsBusy(true);
    kitchen().playFrom(spec_.pourSound, spec_.pourSoundAt, spec_.pourSeconds);
    if (spec_.onPour) spec_.onPour(pot, spec_.pourSeconds);
    pot.run(sequence(delay(spec_.pourSeconds), call([this, &pot] {
                         pot.setIsBusy(false);
                         kitchen().reportFinished(pot);
                     })));
}

void SoupPotGroup::resetItem(Station& pot) {
    clear(pot);
    servingsLeft_ = 0;
    if (spec_.onReset) spec_.onReset(pot);
}

GroupPlan SoupPotGroup::describe() const {
    GroupPlan plan = StationGroup::describe();
    plan.gives = routeOf(spec_.gives);
    // A pot that is yet to cook will be as many servings as the pot holds.
    const bool ready = first().getIsItemReady();
    if (plan.gives) plan.gives->portions = ready ? servingsLeft_ : kitchen().capacity(spec_.item);
    plan.startsBy = StartsBy::Tap;
    plan.cookSeconds = kitchen().cookSeconds(spec_.item);
    plan.dishes = {{kNotServed, spec_.ingredients}};
    return plan;
}

bool SoupPotGroup::isFull(const Station& pot) const {
    // Checks presence, not order; an empty list would count as full.
    return std::ranges::all_of(spec_.ingredients, [&](int layer) { return pot.holds(layer); });
}

void SoupPotGroup::cook(Station& pot) {
    const float seconds = kitchen().cookSeconds(spec_.item);
    pot.setIsBusy(true);
    pot.startEmitter(kTagSteam);
    kitchen().playFor(spec_.sound, seconds);
    if (spec_.onStart) spec_.onStart(pot, seconds);
    pot.timer().startItemProgress(seconds, [this, &pot] {
        pot.setIsBusy(false);
        pot.stopEmitter(kTagSteam);
        pot.setIsItemReady(true);
        servingsLeft_ = kitchen().capacity(spec_.item);
        if (spec_.onReady) spec_.onReady(pot);
        kitchen().reportFinished(pot);
    });
}
