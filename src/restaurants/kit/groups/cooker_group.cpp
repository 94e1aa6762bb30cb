/*
 * Runs each slot of a cooker through its states. A delivery or a tap calls cook(), whose timer
 * ends in finish(); from there the food waits for a second layer, drains its freshness, or heads
 * for burn(). A tap on ready food gives it, serves it or throws it away, and a reset returns the
 * slot to empty. Routes and remaining portions are kept for each slot, by its index, while wear
 * and its refill are shared by the whole group.
 */
#include "restaurants/kit/groups/cooker_group.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/scene/director.h"
#include "level/screens/chosen_boosters.h"
#include "restaurants/kit/animations.h"
#include "restaurants/kit/cook_timer.h"
#include "restaurants/kit/decor.h"
#include "restaurants/kit/kitchen.h"
#include "state/hint_gate.h"
#include "state/sound.h"
#include "state/wallet.h"

namespace {

constexpr const char* kRefill = "refill";
constexpr const char* kWaitForHint = "freshAfterHint";
constexpr const char* kEmptying = "emptying";
constexpr float kHintLook = 0.1f;
constexpr const char* kWaitingSignPart = "WaitingSign";
constexpr const char* kStaleSignPart = "StaleSign";
constexpr int kWaitingSignZ = 10;

// Without a sign no part is made, so whoever looks the part up by name must first check the same
// optional.
void addSign(CookerGroup& group, const std::optional<WaitingSign>& sign, const char* name) {
    if (!sign) return;
    for (Station* slot : group.stations()) {
        slot->addPart(sign->picture, {.at = sign->at, .z = kWaitingSignZ, .hidden = true, .name = name});
    }
}

void showSign(Station& slot, const WaitingSign& sign, const char* name) {
    Part& shown = slot.part(name);
    shown.restart();
    auto sizes = sign.sizes;
    // Divided by the slot's scale, so the swelling looks equally large on every slot: 0.1 on a
    // slot at scale 0.5 gives 1.2, which shows as 0.6, that is 0.5 plus 0.1.
    if (sign.swellsBy > 0) sizes.first = 1 + sign.swellsBy / slot.slot().scale;
    if (sign.pause <= 0) return decor::beat(shown, sizes, sign.seconds, sign.drawnAnew);
    // Called once for each direction as the action is built, so growing and shrinking can differ
    // in length.
    const auto half = [&sign] { return engine::lookFloat(sign.seconds.first, sign.seconds.second); };
    shown.run(engine::forever(engine::scaleTo(half(), sizes.first), engine::scaleTo(half(), sizes.second),
                              engine::delay(sign.pause)));
}

bool isBurningSwitchedOff() {
    return isBoosterEnable(kBoosterNoBurn);
}

}  // namespace

CookerGroup::CookerGroup(Kitchen& kitchen, Cookers cookers)
    : StationGroup(kitchen, StationKind::Cooker),
      spec_(std::move(cookers)),
      routes_(spec_.slots.size()),
      portionsLeft_(spec_.slots.size()) {
    // Filled in here because finish() calls onBurning without asking whether it is set.
    if (!spec_.onStart) spec_.onStart = anim::brown;
    if (!spec_.onBurning) spec_.onBurning = anim::scorch;
    setHiddenWhenEmpty(spec_.hiddenWhenEmpty);
    const int capacityOf = spec_.capacityOf != kNoItem ? spec_.capacityOf : spec_.item;
    build(spec_.firstIdentity, spec_.slots, spec_.look, kitchen.capacity(capacityOf));
    addSign(*this, spec_.waitingSign, kWaitingSignPart);
    addSign(*this, spec_.staleSign, kStaleSignPart);
    // After the signs are added, since emptying puts them away by name. It skips onEmptied, which
    // is for resets in play, but does run onReset.
    for (Station* slot : stations()) emptySlot(*slot);
}

// While the cooker is refilled an empty slot cannot be started, yet food already in a slot can
// still be given. Burnt food answers a double tap alone. A double tap on good food throws it away
// if the cooker serves itself, and otherwise gives it as a single tap does.
TapPlan CookerGroup::plan(const Station& slot, bool doubleTap) const {
    if (slot.getIsBusy()) return {};
    if (slot.isEmpty()) return {spec_.startsBy == StartsBy::Tap && !refilledAt_ ? TapPlan::Start : TapPlan::Nothing};
    if (!slot.getIsItemReady()) return {};
    if (doubleTap && (slot.getIsBurned() || servesItself())) return {TapPlan::Throw};
    if (slot.getIsBurned()) return {};
    if (!servesItself()) return planGiving(routeFrom(slot), portions());
    return slot.getReceipe() != kNoRecipe ? TapPlan{TapPlan::Serve, {slot.getIdentity()}} : TapPlan{};
}

bool CookerGroup::tap(Station& slot, bool doubleTap) {
    switch (plan(slot, doubleTap).action) {
        case TapPlan::Nothing: return false;
        case TapPlan::Serve: return kitchen().serve(slot);
        case TapPlan::Throw: throwAway(slot); break;
        case TapPlan::Start:
            // No giver takes part in a start by tap, so the slot's own route stays null and the
            // food later leaves by spec_.gives.
            slot.hold(kNoLayer);
            cook(slot);
            break;
        case TapPlan::Give:
            // The route is read before the slot is emptied, because emptying forgets it. Each
            // giving tap wears the cooker once, even when portions are left.
            give(routeFrom(slot), slot, portions());
            wearOnce();
            if (spec_.onGive) spec_.onGive(slot);
            if (!staysAfterGiving(slot)) emptyAfterGiving(slot);
            break;
    }
    return true;
}

// A refill turns away only what would start a new batch; a slot that already holds food can still
// get its further layers.
bool CookerGroup::accepts(const Station& slot, const Delivery& delivery) const {
    const bool startsAnew = slot.isEmpty();
    return !(startsAnew && refilledAt_) && StationGroup::accepts(slot, delivery);
}

bool CookerGroup::staysAfterGiving(Station& slot) {
    if (spec_.givesUntilStale) return true;
    // With three portions the count goes 2, 1, 0, so the third tap empties the slot. The count is
    // touched only when portions go one a tap.
    return spec_.portionsOneATap && --portionsLeft_[slot.getIndex()] > 0;
}

// Finds the longest cooking time left among all the slots of the group it gives to. With
// emptiesAfter 2 and 5 seconds left, the slot stays busy for 2 seconds and then resets; with 2
// seconds or less left, or no timer running there, it resets at once.
void CookerGroup::emptyAfterGiving(Station& slot) {
    float cooking = 0;
    for (const Station* taker : routeFrom(slot).onto->stations()) {
        if (const CookTimer* timer = taker->runningTimer()) cooking = std::max(cooking, timer->secondsLeft());
    }
    if (spec_.emptiesAfter <= 0 || cooking <= spec_.emptiesAfter) return kitchen().resetItem(slot);
    // Busy, the slot ignores taps, so the food that still shows cannot be given again.
    slot.setIsBusy(true);
    slot.scheduleOnce(kEmptying, spec_.emptiesAfter, [this, &slot] { kitchen().resetItem(slot); });
}

float CookerGroup::cookSeconds() const {
    return spec_.seconds ? kitchen().cookSeconds(*spec_.seconds, spec_.hintTime)
                         : kitchen().cookSeconds(spec_.item, spec_.hintTime);
}

// Counts giving taps over all slots. With 4 batches onWear gets 0.25, 0.5, 0.75 and 1, and the
// fourth tap sets the count back to 0 and starts the refill.
void CookerGroup::wearOnce() {
    const Wear& wear = spec_.wear;
    if (wear.batches <= 0) return;
    worn_ = std::min(worn_ + 1, wear.batches);
    if (spec_.onWear) spec_.onWear(first(), static_cast<float>(worn_) / static_cast<float>(wear.batches));
    if (worn_ < wear.batches) return;
    worn_ = 0;
    refilledAt_ = engine::director().time() + wear.refillSeconds;
    kitchen().playAfter(wear.refillSound, wear.refillSoundAt.of(wear.refillSeconds));
    if (spec_.onRefill) spec_.onRefill(first(), wear.refillSeconds);
    first().scheduleOnce(kRefill, wear.refillSeconds, [this] {
        refilledAt_.reset();
        // Machines may have been refused while the refill ran, so they get another try now.
        kitchen().runMachines();
    });
}

void CookerGroup::receive(Station& slot, const Delivery& delivery, const Station& giver) {
    // Must be read before the base class takes the delivery, after which the slot is no longer
    // empty.
    const bool starts = slot.isEmpty();
    StationGroup::receive(slot, delivery, giver);
    updateRecipe(slot, spec_.dishes);
    // Only the delivery that starts the food sets its route; later layers leave it alone. The
    // pointer leads into the giver's group, which must outlive its use here.
    if (starts) routes_[slot.getIndex()] = giver.group().routeAfterCooking();
    // The second stage's layer starts the timer again; any other added layer does not.
    if (starts || (spec_.secondStage != kNoLayer && delivery.layer == spec_.secondStage)) cook(slot);
}

void CookerGroup::resetItem(Station& slot) {
    emptySlot(slot);
    if (spec_.onEmptied) spec_.onEmptied(slot);
}

void CookerGroup::emptySlot(Station& slot) {
    clear(slot);
    // Otherwise a pending wait for the hint would start the freshness bar on an empty slot.
    slot.unschedule(kWaitForHint);
    routes_[slot.getIndex()] = nullptr;
    putAwaySign(slot);
    if (spec_.onReset) spec_.onReset(slot);
}

GroupPlan CookerGroup::describe() const {
    GroupPlan plan = StationGroup::describe();
    plan.gives = routeOf(spec_.gives);
    if (plan.gives) plan.gives->portions = portions();
    plan.startsBy = spec_.startsBy;
    plan.cookSeconds = cookSeconds();
    // Zero tells the planner that the food will not burn, for whichever of these reasons.
    plan.burnSeconds = kitchen().canBurn() && !isBurningSwitchedOff() && !spec_.givesUntilStale ? burnSeconds() : 0;
    plan.secondStage = spec_.secondStage;
    plan.dishes = spec_.dishes;
    plan.throwable = servesItself();
    if (refilledAt_) plan.blockedFor = std::max(0.f, static_cast<float>(*refilledAt_ - engine::director().time()));
    return plan;
}

void CookerGroup::cook(Station& slot) {
    const float seconds = cookSeconds();
    // Settled as cooking starts and handed on to finish(), which asks about the booster for
    // itself.
    const bool mayBurn = burnSeconds() > 0 && kitchen().canBurn();
    slot.setIsBusy(true);
    slot.startEmitter(kTagSteam);
    kitchen().playAfter(spec_.startSound, spec_.startSoundAt.of(seconds));
    if (spec_.soundPlaysOut) {
        kitchen().playAfter(spec_.sound, spec_.soundAt.of(seconds));
    } else if (spec_.soundShare > 0) {
        kitchen().playFor(spec_.sound, seconds * spec_.soundShare, spec_.soundAt.of(seconds), spec_.soundLoops);
    } else {
        kitchen().playFrom(spec_.sound, spec_.soundAt, seconds, spec_.soundLoops);
    }
    // The first of two stages does not make the food ready, so it schedules no ready sound. A
    // sound due right at the end is left to finish().
    const bool getsReady = spec_.secondStage == kNoLayer || slot.holds(spec_.secondStage);
    if (getsReady && !spec_.readySoundAt.atEnd()) kitchen().playAfter(spec_.readySound, spec_.readySoundAt.of(seconds));
    if (slot.holds(spec_.secondStage)) putAwaySign(slot);
    // The stale sign is shown on an emptied slot and stays there until the next batch begins.
    if (spec_.staleSign) slot.part(kStaleSignPart).rest();
    const TimedHook& animate = slot.holds(spec_.secondStage) ? spec_.onSecondStage : spec_.onStart;
    if (animate) animate(slot, seconds);
    slot.timer().startItemProgress(
        seconds, [this, &slot, mayBurn] { finish(slot, mayBurn); }, spec_.rings);
}

void CookerGroup::finish(Station& slot, bool mayBurn) {
    slot.setIsBusy(false);
    // First stage done: the slot is idle but not ready, so taps do nothing until the second layer
    // arrives and receive() cooks again.
    if (spec_.secondStage != kNoLayer && !slot.holds(spec_.secondStage)) {
        if (const auto& sign = spec_.waitingSign) showSign(slot, *sign, kWaitingSignPart);
        if (spec_.onHalfDone) spec_.onHalfDone(slot);
        kitchen().reportFinished(slot);
        return;
    }
    slot.setIsItemReady(true);
    // At least one portion, even at level 0.
    portionsLeft_[slot.getIndex()] = std::max(kitchen().level(spec_.item), 1);
    if (spec_.readySound && spec_.readySoundAt.atEnd()) playSound(spec_.readySound);
    if (spec_.onReady) spec_.onReady(slot);
    // Such food goes stale instead of burning, so the burning below is never started for it.
    if (spec_.givesUntilStale) {
        keepFresh(slot);
        kitchen().reportFinished(slot);
        return;
    }
    // The booster can be switched on from the pause screen while the food cooks.
    if (mayBurn && !isBurningSwitchedOff()) {
        spec_.onBurning(slot, burnSeconds());
        slot.timer().startBurning(
            burnSeconds(), spec_.burnBar.value_or(kitchen().style().burnBar), [this, &slot] { burn(slot); },
            [this, &slot] { kitchen().reportBurnt(slot); });
    }
    kitchen().reportFinished(slot);
}

// The freshness bar waits while a hint runs, and then drains from full.
void CookerGroup::keepFresh(Station& slot) {
    if (isHintAvailable) {
        slot.schedule(kWaitForHint, kHintLook, [this, &slot] {
            if (isHintAvailable) return;
            slot.unschedule(kWaitForHint);
            keepFresh(slot);
        });
        return;
    }
    // Asks the kitchen directly, not burnSeconds() of this class, which is 0 for food that does
    // not burn and would leave no time to drain.
    slot.timer().startDraining(
        kitchen().burnSeconds(spec_.item),
        [this, &slot] {
            // Reset first, because it puts both signs away and would hide the stale one just
            // shown.
            kitchen().resetItem(slot);
            if (const auto& sign = spec_.staleSign) showSign(slot, *sign, kStaleSignPart);
        },
        spec_.freshBlink);
}

void CookerGroup::putAwaySign(Station& slot) const {
    if (spec_.waitingSign) slot.part(kWaitingSignPart).rest();
    if (spec_.staleSign) slot.part(kStaleSignPart).rest();
}

void CookerGroup::burn(Station& slot) const {
    // The slot stays ready as well as burnt; plan() needs both to let a double tap throw the food
    // away.
    slot.setIsBurned(true);
    if (!spec_.steamsWhileBurnt) slot.stopEmitter(kTagSteam);
    slot.startEmitter(kTagSmoke);
    if (spec_.onBurnt) spec_.onBurnt(slot);
}

// The burnt food flies, as one piece unless it flies apart, and the pan stays. A cooker that is its own dish flies
// whole. Where a pan can hold one of several foods, what flies is the burnt food that shows.
void CookerGroup::throwAway(Station& slot) const {
    const Parts burnt = slot.parts(kTagBurnt);
    if (servesItself() || burnt.empty()) {
        kitchen().dustbinAction(slot, slot);
        return;
    }
    const auto shown = std::ranges::find_if(burnt, [](const Part* part) { return part->isVisible(); });
    // If no burnt picture is visible, the first one flies.
    Part& food = shown != burnt.end() ? **shown : *burnt.front();
    // Everything is hidden first and then only the flying pieces are brought back, so no raw,
    // cooked or topping picture is left in the pan.
    for (int tag : {kTagRaw, kTagCooked, kTagBurnt}) anim::hide(slot.parts(tag));
    for (int layer : slot.layers()) anim::hide(slot.parts(layer));
    const Parts flying = spec_.burntFliesApart ? burnt : Parts{&food};
    for (Part* piece : flying) {
        piece->restart();
        piece->setOpacity(255);
    }
    if (spec_.onThrow) spec_.onThrow(slot);
    kitchen().dustbinAction(slot, std::vector<engine::Node*>(flying.begin(), flying.end()));
}

const Delivery& CookerGroup::routeFrom(const Station& slot) const {
    const Delivery* own = ownRoute(slot);
    return own ? *own : spec_.gives;
}

int CookerGroup::portions() const {
    // At level 3 one tap can fill three slots; without portionPerLevel it fills one.
    return spec_.portionPerLevel ? std::max(kitchen().level(spec_.item), 1) : 1;
}

float CookerGroup::burnSeconds() const {
    return spec_.burns ? kitchen().burnSeconds(spec_.item) : 0;
}
