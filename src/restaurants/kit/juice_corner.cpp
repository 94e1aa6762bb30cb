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
        auto play = [&kitchen, sound, length = seconds - timing.shorter] { kitchen.playFor(sound, length); };
        // Without a wait it is heard in the frame the run starts, that of the tap or serve that empties a glass; an
        // action of no time would only come in the next. A run that starts while the kitchen stands paused, under its
        // target card, is heard as the kitchen goes on and the jug with it.
        if (timing.wait > 0 || kitchen.isPaused()) {
            kitchen.run(after(timing.wait, std::move(play)));
        } else {
            play();
        }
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
