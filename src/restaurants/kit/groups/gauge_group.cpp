/*
 * Moves a value along a bar towards one end or the other as its two buttons are tapped, and wakes
 * the kitchen's machines when the value enters the band. A tap sets a heading and runs the bar;
 * watch() follows it until it gets there and clears the heading. settle() puts the value somewhere
 * directly, without a run.
 */
#include "restaurants/kit/groups/gauge_group.h"

#include "restaurants/kit/kitchen.h"

using namespace engine;

namespace {

constexpr const char* kWatch = "gauge";

}  // namespace

GaugeGroup::GaugeGroup(Kitchen& kitchen, Gauge gauge)
    : StationGroup(kitchen, StationKind::Gauge), spec_(std::move(gauge)) {
    const bool unlocked = spec_.item == kNoItem || kitchen.isUnlocked(spec_.item);
    build(spec_.identity, {spec_.raise, spec_.lower}, spec_.look, unlocked ? 2 : 0);
    // Made even without a bar picture, and then kept hidden, because the progress itself carries
    // the value.
    bar_ = kitchen.playLayer().addChild(make<Progress>(spec_.bar ? spec_.bar : spec_.look.picture, Progress::Kind::Bar),
                                        spec_.barZ);
    bar_->setBar({0, 0.5}, {1, 0});
    bar_->setPosition(spec_.barAt);
    bar_->setVisible(spec_.bar && unlocked);
    // A gauge that starts inside the band has not just entered it.
    wasInBand_ = inBand();
    if (unlocked) first().schedule(kWatch, 0, [this] { watch(); });
}

TapPlan GaugeGroup::plan(const Station& button, bool) const {
    if (button.isLocked() || value() == endOf(button)) return {};
    return {TapPlan::Start};
}

bool GaugeGroup::tap(Station& button, bool doubleTap) {
    if (plan(button, doubleTap).action == TapPlan::Nothing) return false;
    const float end = endOf(button);
    heading_ = end;
    // Any distance takes the full time, so the speed varies: from 40 to 100 in 3 seconds is 20 a
    // second, from 70 it is 10. Lowering gives a negative speed.
    perSecond_ = (end - value()) / spec_.seconds;
    // A tap on the other button takes over midway, from where the value stands.
    bar_->stopAllActions();
    bar_->run(progressTo(spec_.seconds, end));
    if (spec_.onTap) spec_.onTap(button, spec_.seconds);
    return true;
}

void GaugeGroup::settle(float value) {
    bar_->stopAllActions();
    bar_->setPercentage(value);
    heading_.reset();
    // Brought up to date here, so watch() does not take the jump for an entry; machines are not
    // run by it.
    wasInBand_ = inBand();
    if (spec_.onMove) spec_.onMove(first(), this->value());
}

GroupPlan GaugeGroup::describe() const {
    GroupPlan plan = StationGroup::describe();
    plan.band = Band{.value = value(),
                     .low = spec_.low,
                     .high = spec_.high,
                     .perSecond = heading_ ? perSecond_ : 0,
                     .raise = spec_.identity,
                     .lower = spec_.identity + 1};
    return plan;
}

// Each frame: tells the machines that wait on the band when it is entered, and the look how far the value has come.
void GaugeGroup::watch() {
    if (!heading_) return;
    if (!bar_->isActing() || value() == *heading_) {
        // Lands exactly on the end. The heading is cleared before onMove, which still hears of
        // this last step.
        bar_->setPercentage(*heading_);
        heading_.reset();
    }
    if (spec_.onMove) spec_.onMove(first(), value());
    const bool inside = inBand();
    // Stores the new state while comparing the old one, so machines run on the way in, not on the
    // way out.
    if (std::exchange(wasInBand_, inside) != inside && inside) kitchen().runMachines();
}
