// Stations of one kind under one rule: the four pans, the three glasses, a single tray.
//
// A tap is first planned, which changes nothing, and then carried out, so the description of a kitchen and its
// behaviour cannot differ. A one-off mechanic is a class derived from this one, in its own kitchen's folder.
#pragma once

#include <vector>

#include "restaurants/kit/station_kinds.h"

class StationGroup {
public:
    StationGroup(Kitchen& kitchen, StationKind kind) : kitchen_(kitchen), kind_(kind) {}
    virtual ~StationGroup() = default;

    Kitchen& kitchen() const { return kitchen_; }
    StationKind kind() const { return kind_; }
    const std::vector<Station*>& stations() const { return stations_; }
    Station& first() const { return *stations_.front(); }
    int identity() const { return first().getIdentity(); }
    // Whether a tap makes its stations bounce.
    bool tapEffect() const { return tapEffect_; }
    const Hook& onTap() const { return onTap_; }

    // Taps
    // The station that a tap on `touched` is meant for; null lets the tap go on to what lies behind.
    virtual Station* aim(Station& touched) const { return &touched; }
    virtual TapPlan plan(const Station& station, bool doubleTap) const = 0;
    // False when nothing came of it.
    virtual bool tap(Station& station, bool doubleTap) = 0;

    // Taking food
    virtual bool accepts(const Station& slot, const Delivery& delivery) const;
    // `giver` is still as it was.
    virtual void receive(Station& slot, const Delivery& delivery, const Station& giver);
    // After `receive`, where the delivery has no onArrive of its own: a container squashes as at a tap.
    virtual void landed(Station& slot);
    virtual void resetItem(Station& slot);
    // Where the food that this group feeds to a cooker goes next, when the cooker does not decide that.
    virtual const Delivery* routeAfterCooking() const { return nullptr; }

    // Starts whatever runs by itself and has work to do.
    virtual void runIfDue() {}
    // Whether what it gives goes to that row, so that a slot emptied there may call it back.
    bool fills(const StationGroup& row) const;

    // The rule; the slots are filled in by the kitchen.
    virtual GroupPlan describe() const;
    // The route of the food in this slot, where it is not the group's.
    virtual const Delivery* ownRoute(const Station&) const { return nullptr; }

protected:
    // Makes the stations, of which the first `usable` are not locked.
    void build(int firstIdentity, const std::vector<Slot>& slots, const Look& look, int usable);
    void setHiddenWhenEmpty(bool hidden) { hiddenWhenEmpty_ = hidden; }
    // Empties a slot without a sound or a hook.
    void clear(Station& slot) const;

    static TapPlan planGiving(const Delivery& delivery, int portions = 1);
    // Hands the food to the slots that take it; false when there are none.
    static bool give(const Delivery& delivery, const Station& giver, int portions = 1);
    static void updateRecipe(Station& slot, const Dishes& dishes);

private:
    Kitchen& kitchen_;
    StationKind kind_;
    std::vector<Station*> stations_;
    bool hiddenWhenEmpty_ = false;
    bool tapEffect_ = true;
    Hook onTap_;
};

// The slots that would take this now; with `portions`, up to that many of them.
std::vector<Station*> takersOf(const Delivery& delivery, int portions = 1);
// Puts it into one slot that accepts it, with its entrance.
void deliver(const Delivery& delivery, Station& slot, const Station& giver);
// Its sound, for so many slots that one action filled.
void playDelivered(const Delivery& delivery, std::size_t slots);
std::optional<Route> routeOf(const Delivery& delivery);
