// The rule of cookers: empty, cooking, ready, and burnt when left too long. Burnt food goes only by a double tap.
#pragma once

#include "restaurants/kit/station_group.h"

class CookerGroup : public StationGroup {
public:
    CookerGroup(Kitchen& kitchen, Cookers cookers);

    TapPlan plan(const Station& slot, bool doubleTap) const override;
    bool tap(Station& slot, bool doubleTap) override;
    bool accepts(const Station& slot, const Delivery& delivery) const override;
    void receive(Station& slot, const Delivery& delivery, const Station& giver) override;
    void resetItem(Station& slot) override;
    GroupPlan describe() const override;
    const Delivery* ownRoute(const Station& slot) const override { return routes_[slot.getIndex()]; }

private:
    void cook(Station& slot);
    void finish(Station& slot, bool mayBurn);
    void burn(Station& slot) const;
    // Empties it as a reset does, as at set-up.
    void emptySlot(Station& slot);
    void putAwaySign(Station& slot) const;
    void throwAway(Station& slot) const;
    const Delivery& routeFrom(const Station& slot) const;
    bool servesItself() const { return !spec_.dishes.empty(); }
    float burnSeconds() const;
    // How many slots one tap on ready food fills.
    int portions() const;
    void wearOnce();
    float cookSeconds() const;
    // After a tap that gave: whether the food is still there to give again.
    bool staysAfterGiving(Station& slot);
    // Then it empties, at once or after its emptiesAfter.
    void emptyAfterGiving(Station& slot);
    void keepFresh(Station& slot);

    Cookers spec_;
    // For each slot, the route that its food's source asked for.
    std::vector<const Delivery*> routes_;
    int worn_ = 0;
    // For each slot, the portions that its ready food still gives, one a tap.
    std::vector<int> portionsLeft_;
    // While the wear is refilled: when it ends, in game time.
    std::optional<double> refilledAt_;
};
