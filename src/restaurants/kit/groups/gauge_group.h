// The rule of a gauge: two buttons that run one value up or down, and a band inside which the machines that wait on it
// may start.
#pragma once

#include "engine/gfx/progress.h"
#include "restaurants/kit/station_group.h"

class GaugeGroup : public StationGroup {
public:
    GaugeGroup(Kitchen& kitchen, Gauge gauge);

    TapPlan plan(const Station& button, bool doubleTap) const override;
    bool tap(Station& button, bool doubleTap) override;
    bool accepts(const Station&, const Delivery&) const override { return false; }
    GroupPlan describe() const override;

    float value() const { return bar_->percentage(); }
    bool inBand() const { return value() >= spec_.low && value() <= spec_.high; }
    // Stops it where it is told, as when a pot that burns puts the heat out.
    void settle(float value);

private:
    bool raises(const Station& button) const { return button.getIndex() == 0; }
    float endOf(const Station& button) const { return raises(button) ? 100.f : 0.f; }
    void watch();

    Gauge spec_;
    engine::Progress* bar_;
    // Where it is running to, while it runs.
    std::optional<float> heading_;
    float perSecond_ = 0;
    bool wasInBand_ = false;
};
