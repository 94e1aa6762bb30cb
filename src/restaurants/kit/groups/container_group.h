// The rule of containers and stock: they gather layers until a tap serves them, sends them on or throws them away.
#pragma once

#include "restaurants/kit/station_group.h"

class ContainerGroup : public StationGroup {
public:
    ContainerGroup(Kitchen& kitchen, Containers containers, StationKind kind = StationKind::Container);
    ContainerGroup(Kitchen& kitchen, const Stock& stock);

    Station* aim(Station& touched) const override;
    TapPlan plan(const Station& slot, bool doubleTap) const override;
    bool tap(Station& slot, bool doubleTap) override;
    void receive(Station& slot, const Delivery& delivery, const Station& giver) override;
    void landed(Station& slot) override;
    void resetItem(Station& slot) override;
    GroupPlan describe() const override;

private:
    bool park(Station& slot);

    Containers spec_;
    Hook onGive_;
};
