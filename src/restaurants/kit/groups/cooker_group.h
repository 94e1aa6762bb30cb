// The rule of cookers: empty, cooking, ready, and burnt when left too long. Burnt food goes only by a double tap.
#pragma once

#include "restaurants/kit/station_group.h"

class CookerGroup : public StationGroup {
public:
    CookerGroup(Kitchen& kitchen, Cookers cookers);

    TapPlan plan(const Station& slot, bool doubleTap) const override;
    bool tap(Station& slot, bool doubleTap) override;
    void receive(Station& slot, const Delivery& delivery, const Station& giver) override;
    void resetItem(Station& slot) override;
    GroupPlan describe() const override;
    const Delivery* ownRoute(const Station& slot) const override { return routes_[slot.getIndex()]; }

private:
    void cook(Station& slot);
    void finish(Station& slot, bool mayBurn);
    void burn(Station& slot) const;
    void throwAway(Station& slot) const;
    const Delivery& routeFrom(const Station& slot) const;
    bool servesItself() const { return !spec_.dishes.empty(); }
    float cookSeconds() const;
    float burnSeconds() const;
    // How many slots one tap on ready food fills.
    int portions() const;

    Cookers spec_;
    // For each slot, the route that its food's source asked for.
    std::vector<const Delivery*> routes_;
};
