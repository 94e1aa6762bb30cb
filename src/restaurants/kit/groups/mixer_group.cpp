/*
 * Keeps a count of portions that decides what a tap does: at zero it starts a mix on the station's
 * timer, above zero it gives one portion away. The timer's end refills the count, and setPortions
 * keeps the ready flag and the onPortions hook in step with it.
 */
#include "restaurants/kit/groups/mixer_group.h"

#include "restaurants/kit/cook_timer.h"
#include "restaurants/kit/kitchen.h"

// It is described as a topping: the planner sees a giver whose tap starts it while it is empty.
MixerGroup::MixerGroup(Kitchen& kitchen, Mixer mixer)
    : StationGroup(kitchen, StationKind::Topping), spec_(std::move(mixer)) {
    build(spec_.identity, {spec_.slot}, spec_.look, kitchen.isUnlocked(spec_.item) ? 1 : 0);
}

TapPlan MixerGroup::plan(const Station& mixer, bool) const {
    // Busy has to be tested before the count, which is still 0 while a batch mixes; otherwise a
    // second tap would start it again.
    if (mixer.isLocked() || mixer.getIsBusy()) return {};
    if (portions_ == 0) return {TapPlan::Start};
    return planGiving(spec_.gives);
}

bool MixerGroup::tap(Station& mixer, bool doubleTap) {
    switch (plan(mixer, doubleTap).action) {
        case TapPlan::Start: mix(mixer); return true;
        case TapPlan::Give:
            give(spec_.gives, mixer);
            // A batch of 3 goes 2, 1, 0 over three gives, and the tap after that mixes anew.
            setPortions(mixer, portions_ - 1);
            return true;
        default: return false;
    }
}

GroupPlan MixerGroup::describe() const {
    GroupPlan plan = StationGroup::describe();
    plan.gives = routeOf(spec_.gives);
    plan.startsBy = StartsBy::Tap;
    plan.cookSeconds = kitchen().cookSeconds(spec_.item, spec_.hintTime);
    return plan;
}

void MixerGroup::mix(Station& mixer) {
    const float seconds = kitchen().cookSeconds(spec_.item, spec_.hintTime);
    mixer.setIsBusy(true);
    mixer.startEmitter(kTagSteam);
    kitchen().playFor(spec_.sound, seconds);
    if (spec_.onStart) spec_.onStart(mixer, seconds);
    mixer.timer().startItemProgress(seconds, [this, &mixer] {
        mixer.setIsBusy(false);
        mixer.stopEmitter(kTagSteam);
        // A batch above 0 is a fixed size; otherwise the item's upgrade level sets it. The count
        // is filled before the report, so whoever hears of it finds the portions there.
        setPortions(mixer, spec_.batch > 0 ? spec_.batch : kitchen().capacity(spec_.item));
        kitchen().reportFinished(mixer);
    });
}

void MixerGroup::setPortions(Station& mixer, int portions) {
    portions_ = portions;
    mixer.setIsItemReady(portions_ > 0);
    if (spec_.onPortions) spec_.onPortions(mixer, portions_);
}
