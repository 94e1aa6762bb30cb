// The rule of a mixer: a tap on it while it has no portions mixes a batch; otherwise the tap spends one portion on the
// first slot that takes it.
#pragma once

#include "restaurants/kit/station_group.h"

class MixerGroup : public StationGroup {
public:
    MixerGroup(Kitchen& kitchen, Mixer mixer);

    TapPlan plan(const Station& mixer, bool doubleTap) const override;
    bool tap(Station& mixer, bool doubleTap) override;
    GroupPlan describe() const override;

private:
    void mix(Station& mixer);
    void setPortions(Station& mixer, int portions);

    Mixer spec_;
    int portions_ = 0;
};
