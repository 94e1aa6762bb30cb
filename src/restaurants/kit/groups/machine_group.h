// The rule of machines: one run fills every slot that is free when it ends, or each slot fills on a timer of its own.
#pragma once

#include "restaurants/kit/station_group.h"

class MachineGroup : public StationGroup {
public:
    MachineGroup(Kitchen& kitchen, Machine machine);

    TapPlan plan(const Station& machine, bool doubleTap) const override;
    bool tap(Station& machine, bool doubleTap) override;
    bool accepts(const Station&, const Delivery&) const override { return canStart(); }
    void receive(Station&, const Delivery&, const Station&) override { start(); }
    void runIfDue() override;
    GroupPlan describe() const override;

private:
    bool canStart() const;
    void start();
    void pour(Station& slot, float seconds);
    void finishBatch();
    void finishPour(Station& slot);
    void stop() const;

    Machine spec_;
    int pouring_ = 0;
};
