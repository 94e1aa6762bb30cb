// The rule of sources and toppings: a tap hands one helping to the first slot that takes it.
#pragma once

#include "restaurants/kit/station_group.h"

class DispenserGroup : public StationGroup {
public:
    DispenserGroup(Kitchen& kitchen, Source source, StationKind kind = StationKind::Source);
    DispenserGroup(Kitchen& kitchen, const Topping& topping);

    TapPlan plan(const Station& station, bool doubleTap) const override;
    bool tap(Station& station, bool doubleTap) override;
    const Delivery* routeAfterCooking() const override { return spec_.then.onto ? &spec_.then : nullptr; }
    GroupPlan describe() const override;

private:
    Station* nextPortion() const;

    Source spec_;
};
