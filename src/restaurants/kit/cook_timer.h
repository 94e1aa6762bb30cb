// A station's clock and the round bar that shows it. The food and the bar run on this one clock, so they agree.
#pragma once

#include <functional>
#include <optional>

#include "engine/gfx/progress.h"
#include "restaurants/kit/station_kinds.h"

class CookTimer : public MSSprite {
public:
    // With `hiddenDuringHint` the bar does not show for cooking that starts while a hint runs. The burning bar grows to
    // `burnScale`, or to `fullScale` without one.
    CookTimer(float fullScale, bool hiddenDuringHint, std::optional<float> burnScale = std::nullopt);

    // Fills the green bar, rings the bell unless told not to, and calls `ready`.
    void startItemProgress(float seconds, std::function<void()> ready, bool rings = true);
    // Fills the red bar and calls `burnt`; then `gone`, when the bar has shrunk away.
    void startBurning(float seconds, BurnBar look, std::function<void()> burnt, std::function<void()> gone);
    // Shows the bar full and empties it, as food grows stale, and then calls `stale`. With a `blink`, the bar goes to
    // nothing and back, that long each way, as it starts and as it runs out, and then stands empty.
    void startDraining(float seconds, std::function<void()> stale, float blink = 0);
    // Nothing more is called.
    void stopItemProgress();
    // A gauge in the pictures of that number, which stands at `percentage` and shows while it is under 100: a fryer's
    // oil that fills by a step for each batch. At 100 it shrinks away, and then stands empty.
    void showGauge(int pictures, float percentage);

    // Until the food is ready, until it is burnt, and until it has gone stale.
    float secondsLeft() const;
    std::optional<float> burnsIn() const;
    std::optional<float> emptiesIn() const;

private:
    enum class Phase { Idle, Cooking, Burning, Draining };
    // The numbers of the back and fill, and of the rim on top.
    struct Pictures {
        int bar;
        int rim;
    };

    void fill(Phase phase, Pictures pictures, float seconds, std::function<void()> full);
    void setPictures(Pictures pictures);
    void putOutFlame();
    float remaining() const;

    float fullScale_;
    float burnScale_;
    bool hiddenDuringHint_;
    engine::Progress* fill_;
    MSSprite* top_;
    MSSprite* flame_;
    Phase phase_ = Phase::Idle;
    float seconds_ = 0;
};
