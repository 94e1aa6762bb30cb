// A juice corner's jug that pours into the first glass of its row alone.
//
// It leans in over that glass as `anim::tiltPour` has it, on every run. When that glass is empty as the run starts, a
// stream hangs straight down from the spout into it from a moment into the run, and the juice rises there under it
// until as long before the end; the stream goes a moment after. A run that finds the glass full moves the jug the same
// way with no stream. As the run ends every empty glass comes in full where it stands, by its delivery's onArrive.
#pragma once

#include "restaurants/kit/animations.h"

struct FirstGlassPour {
    anim::TiltPour tilt;
    // The jug leans in only after this many seconds, which its own onStart fills (a pot shaken on its spot), and then
    // over the rest of the run; a run too short to leave a pour of kShortestPour after them waits less, or not at all
    // (pourWait).
    float tiltAfter = 0;
    // Where the stream leaves the jug, on the jug's canvas, upright, and its picture. It hangs behind the jug.
    engine::Vec2 spout;
    const char* stream = nullptr;
    // The first glass of the row, and the tag of the juice in the glasses, a Fill (fill.h).
    int glass = 0;
    int layer = 0;
    // The stream shows and the juice starts to rise this long into the run, and the juice is full this long before its
    // end.
    float wait = 0.2f;
    // The stream grows out of the spout over these seconds, and narrows to this share of its width by its end, as long
    // after the juice is full.
    float streamGrows = 0.05f;
    float narrowsTo = 0.8f;
};

namespace anim {

// The stream's part, for the jug's dress.
void addFirstGlassStream(Station& jug, const FirstGlassPour& pour);
// The jug's onStart.
TimedHook firstGlassPour(const FirstGlassPour& pour);

}  // namespace anim
