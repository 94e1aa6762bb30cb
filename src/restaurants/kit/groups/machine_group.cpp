/*
 * Runs a machine that fills the slots of other stations, from its start to the delivery. A tap,
 * food handed over by a source or runIfDue leads to start(), which marks the machine busy, sets
 * its sounds going and takes one of two paths. On the batch path one timing leads to finishBatch;
 * with timerPerSlot each slot is poured by itself and the last finishPour ends the run. Both paths
 * pass through stop(), which idles the machine and forgets the route it followed.
 */
#include "restaurants/kit/groups/machine_group.h"

#include <algorithm>

#include "engine/scene/actions.h"
#include "restaurants/kit/cook_timer.h"
#include "restaurants/kit/groups/gauge_group.h"
#include "restaurants/kit/kitchen.h"
#include "state/sound.h"
#include "widgets/game_actions.h"

namespace {

// The action that repeats a machine's sound, on the kitchen, with the machine's identity added.
constexpr int kTagSoundOver = 7300;
// The action that ends a run ahead of its bar, on the kitchen, with the machine's identity added.
constexpr int kTagEndsAhead = 7400;

}  // namespace

MachineGroup::MachineGroup(Kitchen& kitchen, Machine machine)
    : StationGroup(kitchen, StationKind::Machine), spec_(std::move(machine)) {
    spec_.gives.toAll = !takesTurns();
    for (Delivery& more : spec_.alsoGives) more.toAll = true;
    // A machine that stands over one glass is locked with that glass, and one that takes its turn with the slot of
    // its number.
    const int own = takesTurns() ? spec_.turn : spec_.gives.slot;
    // The order of these tests matters: a machine that follows its sources has no gives.onto, so
    // the slot lookup must not be reached for it.
    const bool hasSlot = own == kAnySlot || followsSources() || !spec_.gives.onto->stations().at(own)->isLocked();
    build(spec_.identity, {spec_.slot}, spec_.look, kitchen.isUnlocked(spec_.item) && hasSlot ? 1 : 0);
}

TapPlan MachineGroup::plan(const Station&, bool) const {
    return {spec_.startsBy == StartsBy::Tap && canStart() ? TapPlan::Start : TapPlan::Nothing};
}

bool MachineGroup::tap(Station& machine, bool doubleTap) {
    if (plan(machine, doubleTap).action == TapPlan::Nothing) return false;
    start();
    return true;
}

void MachineGroup::receive(Station&, const Delivery&, const Station& giver) {
    if (followsSources()) {
        if (const Delivery* then = giver.group().routeAfterCooking()) {
            // Kept before start() is called, because route() prefers it to spec_.gives for the
            // whole run.
            following_ = *then;
            following_->toAll = true;
        }
    }
    start();
}

void MachineGroup::runIfDue() {
    if (spec_.startsBy == StartsBy::Itself && canStart()) start();
}

GroupPlan MachineGroup::describe() const {
    GroupPlan plan = StationGroup::describe();
    plan.gives = routeOf(spec_.gives);
    for (const Delivery& more : spec_.alsoGives) {
        if (auto route = routeOf(more)) plan.alsoGives.push_back(*route);
    }
    plan.startsBy = spec_.startsBy;
    plan.cookSeconds = kitchen().cookSeconds(spec_.item, spec_.hintTime);
    return plan;
}

bool MachineGroup::canStart() const {
    if (first().isLocked()) return false;
    // Without a whileInBand the cast yields null and this check falls away. A gauge outside its
    // band holds the machine back whatever would start it.
    if (const auto* gauge = dynamic_cast<const GaugeGroup*>(static_cast<StationGroup*>(spec_.whileInBand));
        gauge && !gauge->inBand()) {
        return false;
    }
    if (followsSources()) return !first().getIsBusy();
    if (takesTurns()) {
        Delivery everyFree = spec_.gives;
        everyFree.toAll = true;
        // Turn 0 needs one free slot and turn 1 needs two: with a single slot free, 1 > 1 fails
        // and the machine of turn 1 stays idle.
        return !first().getIsBusy() && std::ssize(takersOf(everyFree)) > spec_.turn;
    }
    const bool hasWork =
        !takersOf(spec_.gives).empty() ||
        std::ranges::any_of(spec_.alsoGives, [](const Delivery& more) { return !takersOf(more).empty(); });
    // Being busy does not matter here, since a slot that comes free during a run is poured
    // alongside the others.
    if (spec_.timerPerSlot) return hasWork;
    return !first().getIsBusy() && (hasWork || spec_.runsWhenFull);
}

void MachineGroup::start() {
    Station& machine = first();
    const float seconds = kitchen().cookSeconds(spec_.item, spec_.hintTime);
    const bool sounds = seconds > spec_.soundAbove;
    const SoundFor soundFor = spec_.timerPerSlot ? spec_.soundFor : SoundFor::Pour;
    // A start that joins a run already going skips the block below, so SoundFor::Start has to
    // sound here; the start that opens the run sounds inside that block.
    if (sounds && soundFor == SoundFor::Start && machine.getIsBusy() && !takersOf(route()).empty())
        playSoundOnce(seconds);
    if (!machine.getIsBusy()) {
        if (sounds && soundFor != SoundFor::Container) playSoundOnce(seconds);
        if (sounds) startSoundOver();
        machine.setIsBusy(true);
        machine.startEmitter(kTagSteam);
        kitchen().playAfter(spec_.startSound, spec_.startSoundAt.of(seconds));
        // A ready sound set for the very end is left to stop(), which also hears of runs that end
        // ahead of their bar.
        if (!spec_.readySoundAt.atEnd()) kitchen().playAfter(spec_.readySound, spec_.readySoundAt.of(seconds));
        if (spec_.onStart) spec_.onStart(machine, seconds);
    }
    if (spec_.timerPerSlot) {
        for (Station* slot : takersOf(route())) pour(*slot, seconds);
    } else {
        if (spec_.fillsWhatWasFree) {
            freeAtStart_.clear();
            for (const Delivery* each : deliveries())
                std::ranges::copy(takersOf(*each), std::back_inserter(freeAtStart_));
        }
        if (spec_.onFilling) spec_.onFilling(machine, takersOf(route()), seconds);
        if (spec_.barPerContainer) showBarsOnContainers(seconds);
        if (spec_.endsAhead > 0) {
            // The bar and its bell run on by themselves once the run is over.
            machine.timer().startItemProgress(
                seconds, [] {}, !spec_.barPerContainer);
            // Held at 0 for runs shorter than endsAhead: 3 s with 0.5 s ahead ends at 2.5 s, while
            // 0.1 s would come to -0.4. The bar's own callback is empty, so this action is what
            // hands out the food.
            const float endsAt = std::max(seconds - spec_.endsAhead, 0.0f);
            kitchen().run(engine::sequence(engine::delay(endsAt), engine::call([this] {
                                               if (first().getIsBusy()) finishBatch();
                                           })),
                          endTag());
        } else {
            machine.timer().startItemProgress(
                seconds, [this] { finishBatch(); }, !spec_.barPerContainer);
        }
    }
}

// The containers' bars only show the run; the machine's own timer fills them as it ends.
void MachineGroup::showBarsOnContainers(float seconds) {
    std::vector<Station*> shown;
    for (const Delivery* each : deliveries()) {
        for (Station* slot : takersOf(*each)) {
            // A container that two routes can fill is given its bar once.
            if (std::ranges::find(shown, slot) != shown.end()) continue;
            shown.push_back(slot);
            slot->timer().startItemProgress(seconds, [] {});
        }
    }
}

void MachineGroup::pour(Station& slot, float seconds) {
    // Counts the slots still running, including those that join later; finishPour counts them
    // down.
    ++pouring_;
    slot.setIsBusy(true);
    if (spec_.soundFor == SoundFor::Container && seconds > spec_.soundAbove) playSoundOnce(seconds);
    if (spec_.onPour) spec_.onPour(slot, seconds);
    slot.timer().startItemProgress(
        seconds, [this, &slot] { finishPour(slot); }, spec_.bellPerSlot);
}

void MachineGroup::finishBatch() {
    // A copy, because route() may refer to following_, which stop() clears before the food is
    // given.
    const Delivery delivery = route();
    stop();
    if (spec_.fillsWhatWasFree) {
        fill(delivery);
        for (const Delivery& more : spec_.alsoGives) fill(more);
    } else {
        give(delivery, first());
        for (const Delivery& more : spec_.alsoGives) give(more, first());
    }
    kitchen().reportFinished(first());
}

void MachineGroup::fill(const Delivery& delivery) {
    std::size_t filled = 0;
    for (Station* slot : takersOf(delivery)) {
        // A slot must have been free at the start and still take the food now; one that was
        // emptied during the run waits for the next.
        if (std::ranges::find(freeAtStart_, slot) == freeAtStart_.end()) continue;
        deliver(delivery, *slot, first());
        ++filled;
    }
    playDelivered(delivery, filled);
}

std::vector<const Delivery*> MachineGroup::deliveries() const {
    // These point into following_ or spec_, so the list must be used before stop() drops the
    // followed route.
    std::vector<const Delivery*> all{&route()};
    for (const Delivery& more : spec_.alsoGives) all.push_back(&more);
    return all;
}

void MachineGroup::finishPour(Station& slot) {
    slot.setIsBusy(false);
    deliver(route(), slot, first());
    playDelivered(route(), 1);
    kitchen().reportFinished(slot);
    // With three slots pouring the count goes 3, 2, 1, 0 and only the last stops the machine. It
    // falls after the delivery and the report, so a pour begun by either of them keeps the run
    // open.
    if (--pouring_ > 0) return;
    stop();
    kitchen().reportFinished(first());
}

void MachineGroup::playSoundOnce(float seconds) {
    // A sound that repeats belongs to startSoundOver; playing it here too would double it.
    if (spec_.soundAgainEvery > 0) return;
    kitchen().playFor(spec_.sound, seconds * spec_.soundShare, spec_.soundAt.of(seconds), spec_.soundLoops);
}

// Each round of the endless sound is cut off as the next starts. The first is heard in the frame the machine starts
// where it asks for that.
void MachineGroup::startSoundOver() {
    if (!spec_.sound || spec_.soundAgainEvery <= 0) return;
    engine::Action again = engine::forever(SoundAction(spec_.sound, spec_.soundAgainEvery));
    // The first round is started by the playSound call itself, and its action only waits and cuts
    // it off; later rounds start from inside the endless action.
    again = engine::sequence(SoundAction(playSound(spec_.sound, spec_.soundLoops), spec_.soundAgainEvery),
                             std::move(again));
    kitchen().run(std::move(again), soundTag());
}

int MachineGroup::soundTag() const {
    // Identity 12 gives 7312 here and 7412 in endTag. Both live on the kitchen, so the identity is
    // what keeps one machine from stopping another's sound.
    return kTagSoundOver + spec_.identity;
}

int MachineGroup::endTag() const {
    return kTagEndsAhead + spec_.identity;
}

void MachineGroup::stop() {
    // From here route() falls back to spec_.gives, so a caller that still needs the followed route
    // must have copied or used it.
    following_.reset();
    if (spec_.soundAgainEvery > 0) kitchen().stopAction(soundTag());
    if (spec_.readySound && spec_.readySoundAt.atEnd()) playSound(spec_.readySound);
    first().setIsBusy(false);
    first().stopEmitter(kTagSteam);
    // Called last, so the hook finds the machine idle and its steam off.
    if (spec_.onFinish) spec_.onFinish(first());
}
