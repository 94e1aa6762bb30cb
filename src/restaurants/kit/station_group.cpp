/*
 * Builds a row of stations and moves food between rows. A Delivery says what goes where:
 * takersOf() picks the slots through accepts(), deliver() has each slot's group receive the food,
 * and playDelivered() sounds the result. planGiving() makes the same choice without changing
 * anything, and routeOf() states the same conditions as data. A slot's layers and action step are
 * the state all of this rests on, so receive() has to record each layer as it shows it.
 */
#include "restaurants/kit/station_group.h"

#include <algorithm>
#include <utility>

#include "engine/core/format.h"
#include "restaurants/kit/animations.h"
#include "restaurants/kit/fill.h"
#include "restaurants/kit/kitchen.h"
#include "state/sound.h"
#include "widgets/kitchen_utils.h"

using namespace engine;

namespace {

// An explicit fit wins. Otherwise a delivery with no needs goes to empty slots, and one that names
// needs goes to slots that already hold something.
Fit fitOf(const Delivery& delivery) {
    return delivery.fit.value_or(delivery.needs.empty() && delivery.needsAnyOf.empty() ? Fit::Empty : Fit::Filled);
}

template <class T>
T byIndex(const std::vector<T>& values, int index, T otherwise) {
    if (values.empty()) return otherwise;
    // The last value serves all further slots: with two values, slot 4 gets the second.
    return values.at(std::min<size_t>(index, values.size() - 1));
}

// The parts of a layer come in by the delivery's entrance, except a drink, which never leaves its glass, so that the
// glass's own landing moves it and all it holds as one. A drink that a pour has already filled stands full, and it and
// what floats in it are laid at once, not brought in again from nothing, unless the delivery has the drink pop there;
// one that comes into an empty glass comes in where it lies, and only grows there.
void enterVessel(const Parts& parts, const Delivery& delivery, const Entrance& entrance) {
    const auto isDrink = [](const Part* part) { return dynamic_cast<const Fill*>(part) != nullptr; };
    Entrance inPlace = entrance;
    inPlace.from = {};
    inPlace.jump = 0;
    inPlace.rise = 0;
    // Has to be read before anything restarts, because restart() makes each part visible and an
    // unpoured drink would then look poured.
    const bool poured =
        std::ranges::any_of(parts, [&](const Part* part) { return isDrink(part) && part->isVisible(); });
    if (poured) {
        for (Part* part : parts) {
            part->restart();
            if (delivery.drinkPops && isDrink(part)) anim::enter({part}, inPlace);
        }
        return;
    }
    if (std::ranges::none_of(parts, isDrink)) return anim::enter(parts, entrance);
    // Each part one at a time, so that the stagger runs on through drink and pieces alike, in their order.
    float wait = entrance.wait;
    for (Part* part : parts) {
        Entrance own = isDrink(part) ? inPlace : entrance;
        own.wait = wait;
        anim::enter({part}, own);
        // With a wait of 0.2 and a stagger of 0.1, three parts come in at 0.2, 0.3 and 0.4.
        wait += entrance.stagger;
    }
}

}  // namespace

// lock() hides the station itself, so the picture is added to the kitchen as scenery. Without
// positions of its own the look uses the slot's place and scale; with them, the slot's scale
// applies only if `scaled` is set.
void showLock(Station& station, const LockLook& lock) {
    if (!station.isLocked()) return;
    const int index = station.getIndex();
    const Slot& slot = station.slot();
    const bool own = lock.at.empty();
    MSSprite& picture = station.kitchen().addScenery(format(lock.picture, index + lock.firstNumber),
                                                     byIndex(lock.at, index, slot.at), byIndex(lock.z, index, slot.z));
    if (own || lock.scaled) picture.setScale(slot.scale);
}

// Slots are tried in row order, or from the far end with `fromLast`: two portions over three open
// slots then go to index 2 and 1. `toAll` ignores the number of portions.
std::vector<Station*> takersOf(const Delivery& delivery, int portions) {
    std::vector<Station*> takers;
    if (!delivery.onto) return takers;
    std::vector<Station*> slots = delivery.onto->stations();
    if (delivery.fromLast) std::ranges::reverse(slots);
    for (Station* slot : slots) {
        if (!delivery.onto->accepts(*slot, delivery)) continue;
        takers.push_back(slot);
        if (!delivery.toAll && std::ssize(takers) >= portions) break;
    }
    return takers;
}

// The food is recorded before `onArrive` runs, so the callback sees the slot's new content. The
// callback replaces landed(), and one that still wants that effect has to call it.
void deliver(const Delivery& delivery, Station& slot, const Station& giver) {
    slot.group().receive(slot, delivery, giver);
    if (delivery.onArrive) {
        delivery.onArrive(slot);
    } else {
        slot.group().landed(slot);
    }
}

void playDelivered(const Delivery& delivery, std::size_t slots) {
    if (slots == 0 && delivery.soundWhenFull) playSound(delivery.soundWhenFull);
    if (!delivery.sound) return;
    // Three filled slots play the sound three times, or once with `soundOnce`; no filled slot
    // plays it not at all.
    for (std::size_t played = 0; played < (delivery.soundOnce ? std::min<std::size_t>(slots, 1) : slots); ++played)
        playSound(delivery.sound);
}

// The fit is written out resolved, so that a reader of the route needs no knowledge of the
// default. A delivery without a row to go to has no route.
std::optional<Route> routeOf(const Delivery& delivery) {
    if (!delivery.onto) return std::nullopt;
    return Route{.onto = delivery.onto->identity(),
                 .layer = delivery.layer,
                 .needs = delivery.needs,
                 .excludes = delivery.excludes,
                 .needsAnyOf = delivery.needsAnyOf,
                 .fit = fitOf(delivery),
                 .toAll = delivery.toAll,
                 .carries = delivery.carries,
                 .slot = delivery.slot,
                 .upTo = delivery.upTo,
                 .perLayer = delivery.perLayer,
                 .cap = delivery.cap};
}

bool StationGroup::accepts(const Station& slot, const Delivery& delivery) const {
    if (slot.isLocked() || slot.getIsBusy() || slot.getIsBurned()) return false;
    if (delivery.slot != kAnySlot && delivery.slot != slot.getIndex()) return false;
    const Fit fit = fitOf(delivery);
    if (fit != Fit::Any && slot.isEmpty() != (fit == Fit::Empty)) return false;
    const auto isHeld = [&](int layer) { return slot.holds(layer); };
    const auto held = std::ranges::count(slot.layers(), delivery.layer);
    // With `perLayer` the layer may come only once, onto a slot that holds the layer it covers;
    // `upTo` plays no part then. Otherwise `upTo` limits the copies: at 2, a slot that holds one
    // takes another and a slot that holds two refuses. Food without a layer is never listed, so
    // its count here stays 0.
    const bool hasRoom = delivery.perLayer != kNoLayer ? held == 0 && isHeld(delivery.perLayer) : held < delivery.upTo;
    return hasRoom && isUnderCap(slot.layers(), delivery.cap) && std::ranges::all_of(delivery.needs, isHeld) &&
           std::ranges::none_of(delivery.excludes, isHeld) &&
           (delivery.needsAnyOf.empty() || std::ranges::any_of(delivery.needsAnyOf, isHeld));
}

void StationGroup::landed(Station& slot) {
    if (kind() == StationKind::Container) TapEffect(&slot);
}

void StationGroup::receive(Station& slot, const Delivery& delivery, const Station& giver) {
    Layers arriving = delivery.carries ? giver.layers() : Layers{};
    // One copy for each piece it covers: a slot holding two of `perLayer` receives two of the
    // delivery's layer at once. Counted before the slot changes.
    const auto copies = delivery.perLayer != kNoLayer ? std::ranges::count(slot.layers(), delivery.perLayer) : 1;
    // What the giver carries comes first and the delivery's own layer on top. When there is
    // neither, one kNoLayer still goes in, so that the slot counts a helping and is no longer
    // empty.
    if (delivery.layer != kNoLayer || arriving.empty()) arriving.insert(arriving.end(), copies, delivery.layer);
    slot.setVisible(true);
    const Entrance entrance = anim::forSlot(delivery.entrance, slot);
    for (int layer : arriving) {
        // The parts of a stack's further layers are tagged one after the other.
        const auto below = layer == kNoLayer ? 0 : std::ranges::count(slot.layers(), layer);
        // The count above has to be taken before this, or the first piece would look for the
        // second one's parts. With two already held, the third shows the parts tagged layer + 2.
        slot.hold(layer);
        Entrance resting = entrance;
        // A piece beyond the end of `stackRests` keeps the resting place of the entrance itself.
        if (std::cmp_less(below, delivery.stackRests.size())) resting.restsAt = delivery.stackRests[below];
        enterVessel(slot.parts(layer + static_cast<int>(below)), delivery, resting);
    }
}

void StationGroup::resetItem(Station& slot) {
    clear(slot);
}

// Sees only the routes that describe() reports, so a group's plan has to name each row it gives
// to.
bool StationGroup::fills(const StationGroup& row) const {
    const GroupPlan plan = describe();
    const auto ontoRow = [&row](const Route& route) { return route.onto == row.identity(); };
    return (plan.gives && ontoRow(*plan.gives)) || std::ranges::any_of(plan.alsoGives, ontoRow);
}

GroupPlan StationGroup::describe() const {
    return {.identity = identity(), .kind = kind_};
}

// Indexes run on from the stations already there, and identities follow them: from 300, the
// station at index 2 is 302. With `usable` at 2, the stations at index 0 and 1 are open and the
// later ones locked.
void StationGroup::build(int firstIdentity, const std::vector<Slot>& slots, const Look& look, int usable) {
    tapEffect_ = look.tapEffect;
    onTap_ = look.onTap;
    for (const Slot& slot : slots) {
        const int index = static_cast<int>(stations_.size());
        Node& parent = slot.parent ? *slot.parent : kitchen_.playLayer();
        auto* station = parent.add<Station>(*this, slot.picture ? slot.picture : look.picture, slot);
        stations_.push_back(station);
        station->setAnchor(slot.anchor.value_or(look.anchor));
        station->setAll(index, firstIdentity + index, false, false, false, 0, kNoRecipe);
        if (index >= usable) station->lock();
        station->addParts(look.parts);
        if (look.dress) look.dress(*station);
        // Comes after the parts and `dress`, so that the motions they start outlast each emptying
        // of the station.
        station->keepLife();
        // Has to follow lock(), since showLock() does nothing for an open station.
        if (look.lock.picture) showLock(*station, look.lock);
        if (slot.bar) station->timer();
    }
}

void StationGroup::clear(Station& slot) const {
    slot.clear();
    // Station::clear() leaves the station's own visibility as it was, so it is settled here: a
    // locked slot stays hidden, as does an empty one in a row that hides those.
    slot.setVisible(!slot.isLocked() && !hiddenWhenEmpty_);
}

// Uses the same choice as give(), so the targets hold as long as no slot changes in between. With
// no taker the plan keeps its default action.
TapPlan StationGroup::planGiving(const Delivery& delivery, int portions) {
    TapPlan plan;
    for (const Station* slot : takersOf(delivery, portions)) plan.targets.push_back(slot->getIdentity());
    if (!plan.targets.empty()) plan.action = TapPlan::Give;
    return plan;
}

bool StationGroup::give(const Delivery& delivery, const Station& giver, int portions) {
    // All takers are chosen before the first delivery, so food landing in one slot cannot alter
    // the choice of the others.
    const std::vector<Station*> takers = takersOf(delivery, portions);
    for (Station* slot : takers) deliver(delivery, *slot, giver);
    playDelivered(delivery, takers.size());
    return !takers.empty();
}

void StationGroup::updateRecipe(Station& slot, const Dishes& dishes) {
    // Order does not matter but number does: layers 1, 2, 2 match a dish listed as 2, 1, 2, but
    // not one listed as 1, 2. The first match wins, and a slot that matches none loses the recipe
    // it had.
    const auto dish = std::ranges::find_if(
        dishes, [&](const Dish& each) { return std::ranges::is_permutation(each.layers, slot.layers()); });
    slot.setReceipe(dish != dishes.end() ? dish->recipe : kNoRecipe);
}
