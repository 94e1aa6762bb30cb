// The fruit delivery of restaurant 41, which no other kitchen has. The basket starts full; each juicing takes one fruit
// from it, and once it is empty the bell shakes. A tap on the shaking bell sends for the deer, which brings a full
// load: the basket is full again `unloadSeconds` after the tap, and the bell rests until the deer is away again.
//
// It tells the automatic player that it is a machine started by a tap, which refills every fruit of the basket at the
// end of its run, and that a tap does nothing while any fruit is left.
#pragma once

#include "restaurants/kit/station_group.h"

struct FruitDelivery {
    int identity = kNoStation;  // The bell.
    Slot slot;
    Look look;
    // The fruit, into every empty place of the basket.
    Delivery gives;
    float unloadSeconds = 0;
    float awaySeconds = 0;  // From the tap until the deer is gone again.

    Hook onEmpty;  // The basket has run out: the bell calls.
    // On the tap, with the seconds until the fruit is in and until the deer is gone.
    std::function<void(Station&, float unload, float away)> onCall;
};

class FruitDeliveryGroup : public StationGroup {
public:
    FruitDeliveryGroup(Kitchen& kitchen, FruitDelivery delivery);

    TapPlan plan(const Station& bell, bool doubleTap) const override;
    bool tap(Station& bell, bool doubleTap) override;
    void runIfDue() override;
    GroupPlan describe() const override;

private:
    bool basketIsEmpty() const;
    void refill(const Station& bell) const;

    FruitDelivery spec_;
    bool calling_ = false;
};
