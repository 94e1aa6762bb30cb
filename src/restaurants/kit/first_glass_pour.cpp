#include "restaurants/kit/first_glass_pour.h"

#include <algorithm>

#include "restaurants/kit/fill.h"
#include "restaurants/kit/juice_corner.h"
#include "restaurants/kit/kitchen.h"

using namespace engine;

namespace {

// The stream ends this share of the liquid's height below its surface, in the liquid.
constexpr float kInTheLiquid = 0.08f;

Fill* juiceOf(const Station& glass, int layer) {
    for (Part* part : glass.parts(layer)) {
        if (auto* fill = dynamic_cast<Fill*>(part)) return fill;
    }
    return nullptr;
}

// The stream over its pour of `seconds`, its growth included: it hangs straight down from the spout however the jug
// leans, and reaches down to the juice as it stands in each frame; it grows out of the spout at first and narrows as it
// goes on.
Action streamInto(Station& jug, Station& glass, const FirstGlassPour& pour, float seconds) {
    Part& stream = jug.part(kStreamPart);
    const float grows = std::min(pour.streamGrows, seconds);
    const float narrowsTo = pour.narrowsTo;
    const float height = stream.height();
    const int layer = pour.layer;
    Action hang = tween(seconds, [&jug, &glass, grows, narrowsTo, height, seconds, layer](Node& node, float done) {
        const float elapsed = done * seconds;
        const float out = grows > 0 ? std::min(elapsed / grows, 1.f) : 1;
        const float onwards = seconds > grows ? std::max(elapsed - grows, 0.f) / (seconds - grows) : 1;
        const Fill* juice = juiceOf(glass, layer);
        const float top = jug.toWorld().apply(node.position()).y;
        float bottom = top;
        if (juice) {
            const Rect full = juice->toWorld().apply(juice->frame().trimmed);
            bottom = full.top() - (1 - juice->level() + kInTheLiquid) * full.size.height;
        }
        node.setRotation(-jug.rotation());
        node.setScale(out * (1 + (narrowsTo - 1) * onwards),
                      out * std::max(top - bottom, 0.f) / (height * jug.scaleY()));
    });
    return sequence(call([&stream] { stream.setScale(0); }), engine::show(), std::move(hang), engine::hide());
}

}  // namespace

namespace anim {

void addFirstGlassStream(Station& jug, const FirstGlassPour& pour) {
    jug.addPart(pour.stream, hangingStream(pour.spout, pour.tilt.tip, kStreamPart));
}

TimedHook firstGlassPour(const FirstGlassPour& pour) {
    return [pour](Station& jug, float seconds) {
        jug.run(tiltPour(jug.slot().at, seconds, pour.tilt));
        Station* glass = jug.kitchen().station(pour.glass);
        const float pouring = seconds - 2 * pour.wait;
        if (!glass || glass->isLocked() || !glass->isEmpty() || pouring <= 0) return;
        jug.part(kStreamPart)
            .run(sequence(delay(pour.wait), streamInto(jug, *glass, pour, pouring + pour.streamGrows)));
        if (Fill* juice = juiceOf(*glass, pour.layer)) rise({juice}, pouring, pour.wait);
    };
}

}  // namespace anim
