// A row of glasses that a jug keeps full: the glasses are Containers and the jug a Machine.
//
// Each jug pours by a path of its own, which its machine's onStart (or onPour, for glasses on timers of their own)
// runs where it stands, with any stream or glass of its own that it pours into (animations.h: `tiltPour`,
// `streamInto`, `smallJugPour`; first_glass_pour.h). The glasses stand empty until their run ends and then come in
// full, each by its delivery's onArrive. The kit times the jug's sound and puts the jug at rest as its run ends.
#pragma once

#include <algorithm>

#include "restaurants/kit/station_kinds.h"

// When the jug's sound plays, if not for the whole run.
struct PourSoundTiming {
    // It starts this long after the run does, and lasts the run's time less `shorter`. Not with the jug's
    // SoundFor::Start.
    float wait = 0;
    float shorter = 0;
    // In place of those: the kit plays none, and the jug's own onStart plays it as its stream shows.
    bool withStream = false;
};

// 0.2 s after the run starts, as the jug comes over its glass, until the run ends; or until it swings back.
inline constexpr PourSoundTiming kFromTheFirstGlass{.wait = 0.2f};
inline constexpr PourSoundTiming kOverTheGlasses{.wait = 0.2f, .shorter = 0.4f};

// What a jug pours to when its machine names no sound of its own.
inline constexpr const char* kPourSound = "DRINK POUR_TRUCK 1.mp3";

// The glasses serve the first that is full, whichever is tapped, and are never thrown away, unless their row says
// otherwise.
struct JuiceCorner {
    Containers glasses;
    // Its `gives.onto` is the glasses; its own onStart runs its path and its own onFinish runs too.
    Machine jug;
    PourSoundTiming soundTiming;
};

// The jug's machine, with its sound timed and its rest added, for glasses that have just been added.
Machine pouringJug(StationGroup& glasses, JuiceCorner corner);

// The shortest pour that a wait before it leaves, and how long a run of `seconds` waits for `wanted` so.
inline constexpr float kShortestPour = 1;
inline float pourWait(float seconds, float wanted) {
    return std::clamp(seconds - kShortestPour, 0.f, wanted);
}

// The name of the stream's part on the jug.
inline constexpr const char* kStreamPart = "Stream";
