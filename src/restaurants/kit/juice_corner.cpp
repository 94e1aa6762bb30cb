#include "restaurants/kit/juice_corner.h"

#include <utility>

#include "restaurants/kit/animations.h"
#include "restaurants/kit/kitchen.h"
#include "restaurants/kit/station_group.h"

using namespace engine;

namespace {

// Times the jug's sound as `timing` says, from its onStart, unless it sounds again for each start (by its own soundAt
// and soundShare) or with its stream (by its own onStart).
void timePourSound(Machine& jug, const PourSoundTiming& timing) {
    if (jug.timerPerSlot && jug.soundFor == SoundFor::Start) return;
    const char* sound = std::exchange(jug.sound, nullptr);
    if (timing.withStream) return;
    jug.onStart = [own = jug.onStart, sound, timing](Station& station, float seconds) {
        Kitchen& kitchen = station.kitchen();
        kitchen.run(after(timing.wait,
                          [&kitchen, sound, length = seconds - timing.shorter] { kitchen.playFor(sound, length); }));
        if (own) own(station, seconds);
    };
}

}  // namespace

Machine pouringJug(StationGroup& glasses, JuiceCorner corner) {
    Machine jug = std::move(corner.jug);
    jug.gives.onto = glasses;
    if (!jug.sound) jug.sound = kPourSound;
    timePourSound(jug, corner.soundTiming);
    jug.onFinish = [own = jug.onFinish](Station& station) {
        anim::restMachine(station);
        if (own) own(station);
    };
    return jug;
}
