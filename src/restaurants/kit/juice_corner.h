// A row of glasses that a jug keeps full: the glasses are Containers and the jug a Machine, and the kit moves the jug.
//
// The pour has one rule everywhere. The jug goes to each glass that the run fills, back row first (along a row, in the
// order its spout asks for), and leans so that its spout stands over that glass's mouth; it stands in front of that
// glass and behind every other glass of the row, so that its body hides none of them. Its stream hangs straight down
// from the spout and ends in the liquid as it rises; the liquid rises only in the glass under the spout. When the last
// glass is full the jug comes home upright. Where each glass stands is read from the glass itself (its slot, and the
// liquid's own picture), so moving a glass moves the pour with it.
//
// A glass that is not drawn while it is empty is set out as the jug comes to it, and is still acting when it is
// filled, so that its delivery's onArrive can tell it from one that was emptied meanwhile. A glass that stands at
// scale 0, not yet set out on its tray, is filled where it stands without the jug going to it, and its delivery's
// onArrive brings it in.
//
// A jug whose glasses fill on timers of their own pours into the glasses whose timers start together in one pour, in
// turn, each full by the end of its timer; a glass whose timer starts while the jug pours waits for the jug, and then
// fills in the time that its timer has left.
#pragma once

#include <algorithm>

#include "restaurants/kit/station_kinds.h"

// Where the jug pours from, as its picture has it.
struct Spout {
    // The part of the jug's station that pours, placed by its pivot: a bowl that lifts off its mortar. Without it the
    // station itself pours.
    const char* part = nullptr;
    // Where the stream leaves the jug, on the jug's canvas, upright.
    engine::Vec2 at;
    // How far it leans to pour, in degrees: positive leans to the right.
    float tip = 40;
    // The stream, which hangs from `at`; its length is stretched to reach the liquid.
    const char* stream = nullptr;
    // How far the spout stands over the brim of the glass it pours into.
    float clearance = 10;
    // The seconds that a move from one glass to the next takes, and never more than a third of its pour.
    float swing = 0.2f;
    // Above 0: in place of `swing`, a move takes this share of the pour, so that it slows with a longer pour.
    float swingShare = 0;
    // Above 0: the swing home from the last glass takes this many seconds, and never more than the other moves; the
    // pours take what it leaves. At 0 it takes as long as they do.
    float swingHome = 0;
    // Along a row, the glass farthest from the jug's home fills first. A jug that leans in from the side trails its
    // body towards home, so then it hangs only over glasses that are still to fill, never over a full one.
    bool farEndFirst = false;
    // Above 0 seconds: over each glass after the first of a pour, the jug rocks as it pours, for as long as it holds
    // there: over `seconds` it lifts by `lift` and turns `turn` degrees back towards upright, and over as many it comes
    // back, from where it came to pour. Its stream follows the spout, straight down to the rising liquid.
    struct Rock {
        float seconds = 0;
        float lift = 0;
        float turn = 0;
    } rock;
    // Above 0 points: before it swings to the first glass the jug rises `lift` points straight up from home, still
    // upright, over `share` of the pour's time, and leans only on its swing from there. At 0 it rises and leans
    // together on that swing.
    struct Rise {
        float lift = 0;
        float share = 0;
    } rise;
};

// When the jug's sound plays, if not for the whole run.
struct PourSoundTiming {
    // It starts this long after the run does, and lasts the run's time less `shorter`. Not with the jug's
    // SoundFor::Start.
    float wait = 0;
    float shorter = 0;
    // It plays once from `wait` to the end of its file, nothing cutting it with the run: a juicer's motor that runs
    // down by itself. Not with `withStream`.
    bool playsOut = false;
    // In place of those: it starts as the stream first shows over a glass, and lasts until the run ends.
    bool withStream = false;
    // Above 0, with `withStream`: it lasts this share of the run from the stream's first showing instead, even past
    // the run's end, as a tea jug whose pour sounds on while it swings home.
    float streamShare = 0;
};

// 0.2 s after the run starts, as the jug comes over its first glass at its usual swing, until the run ends; or until
// it swings home from the last.
inline constexpr PourSoundTiming kFromTheFirstGlass{.wait = 0.2f};
inline constexpr PourSoundTiming kOverTheGlasses{.wait = 0.2f, .shorter = 0.4f};

// What a jug pours to when its machine names no sound of its own.
inline constexpr const char* kPourSound = "DRINK POUR_TRUCK 1.mp3";

// The glasses serve the first that is full, whichever is tapped, and are never thrown away, unless their row says
// otherwise.
struct JuiceCorner {
    Containers glasses;
    // Its `gives.onto` is the glasses. The kit moves it; its own onStart and onFinish (a brew that bubbles) run too.
    Machine jug;
    Spout spout;
    // The pour begins after this share of the run, which the jug's own onStart fills: a pestle that pounds first.
    float pourAfter = 0;
    // And after this many seconds more, which the jug's own onStart fills too: a pot shaken on its spot before it
    // pours. A run too short to leave a pour of kShortestPour after them waits less, or not at all (pourWait).
    float pourAfterSeconds = 0;
    PourSoundTiming soundTiming;
    // The jug keeps a path of its own, which its machine's onStart (or onPour, for glasses on timers of their own)
    // runs where it stands, with any stream or glass of its own that it pours into: the kit neither moves it nor
    // pours into the glasses, which stand empty until their run ends and then come in full, each by its delivery's
    // onArrive. The spout is not read, and its sound does not wait for a stream: with `withStream` the kit plays none,
    // and the jug's own onStart plays it as its stream shows.
    bool ownPath = false;
};

// The jug's machine, with the pour added, for glasses that have just been added.
Machine pouringJug(StationGroup& glasses, JuiceCorner corner);

// The shortest pour that a corner's pourAfterSeconds leaves, and how long a run of `seconds` waits for `wanted` so.
inline constexpr float kShortestPour = 1;
inline float pourWait(float seconds, float wanted) {
    return std::clamp(seconds - kShortestPour, 0.f, wanted);
}

// The name of the stream's part on the jug.
inline constexpr const char* kStreamPart = "Stream";
