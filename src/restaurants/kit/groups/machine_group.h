// The rule of machines: one run fills every slot that is free when it ends, or each slot fills on a timer of its own.
#pragma once

#include "restaurants/kit/station_group.h"

class MachineGroup : public StationGroup {
public:
    MachineGroup(Kitchen& kitchen, Machine machine);

    TapPlan plan(const Station& machine, bool doubleTap) const override;
    bool tap(Station& machine, bool doubleTap) override;
    bool accepts(const Station&, const Delivery&) const override { return canStart(); }
    void receive(Station&, const Delivery&, const Station& giver) override;
    void runIfDue() override;
    GroupPlan describe() const override;
    const Delivery* ownRoute(const Station&) const override { return following_ ? &*following_ : nullptr; }

private:
    bool canStart() const;
    void start();
    void pour(Station& slot, float seconds);
    void showBarsOnContainers(float seconds);
    void finishBatch();
    // Gives to the containers of that route that were free as the run started.
    void fill(const Delivery& delivery);
    // The run's route, and the routes it fills as well.
    std::vector<const Delivery*> deliveries() const;
    void finishPour(Station& slot);
    void stop();
    // The run's sound, at its moment, unless it starts over by itself.
    void playSoundOnce(float seconds);
    void startSoundOver();
    int soundTag() const;
    int endTag() const;
    bool followsSources() const { return !spec_.gives.onto && spec_.startsBy == StartsBy::Food; }
    bool takesTurns() const { return spec_.turn >= 0; }
    // Where this run's food goes.
    const Delivery& route() const { return following_ ? *following_ : spec_.gives; }

    Machine spec_;
    // The route of the source that started this run, for a machine that follows its sources.
    std::optional<Delivery> following_;
    // With `fillsWhatWasFree`: the containers that were free as this run started.
    std::vector<const Station*> freeAtStart_;
    int pouring_ = 0;
};
