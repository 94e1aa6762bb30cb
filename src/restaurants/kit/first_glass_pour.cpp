/*
 * Gives a jug its stream part and builds the hook that leans it and, when the first glass can take
 * juice, runs the stream and the rising juice together. The part must be added before the hook
 * first pours, as the hook finds it by kStreamPart.
 */
#include "restaurants/kit/first_glass_pour.h"

#include "restaurants/kit/fill.h"
#include "restaurants/kit/juice_corner.h"
#include "restaurants/kit/kitchen.h"

using namespace engine;

namespace {

Fill* juiceOf(const Station& glass, int layer) {
    for (Part* part : glass.parts(layer)) {
        if (auto* fill = dynamic_cast<Fill*>(part)) return fill;
    }
    return nullptr;
}

}  // namespace

namespace anim {

void addFirstGlassStream(Station& jug, const FirstGlassPour& pour) {
    jug.addPart(pour.stream, hangingStream(pour.spout, pour.tilt.tip, kStreamPart));
}

TimedHook firstGlassPour(const FirstGlassPour& pour) {
    return [pour](Station& jug, float seconds) {
        const float after = pourWait(seconds, pour.tiltAfter);
        seconds -= after;
        Action tilt = tiltPour(jug.slot().at, seconds, pour.tilt);
        jug.run(after > 0 ? sequence(delay(after), std::move(tilt)) : std::move(tilt));
        Station* glass = jug.kitchen().station(pour.glass);
        // One wait is kept at each end: of 1 second with a wait of 0.2, the juice rises for 0.6,
        // from 0.2 to 0.8.
        const float pouring = seconds - 2 * pour.wait;
        if (!glass || glass->isLocked() || !glass->isEmpty() || pouring <= 0) return;
        Fill* juice = juiceOf(*glass, pour.layer);
        if (!juice) return;
        jug.part(kStreamPart)
            .run(streamInto(*juice, after + pour.wait, pouring + pour.streamGrows,
                            {.grows = pour.streamGrows, .narrowsTo = pour.narrowsTo}));
        rise({juice}, pouring, after + pour.wait);
    };
}

}  // namespace anim
