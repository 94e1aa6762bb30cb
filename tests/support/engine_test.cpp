/*
 * Puts the engine in the same known state before each test, then lets the test drive it by frames,
 * seconds or taps.
 */
#include "support/engine_test.h"

#include <cmath>

#include "engine/audio/audio.h"
#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/io/files.h"
#include "engine/io/missing.h"
#include "engine/platform/application.h"
#include "engine/platform/system.h"
#include "engine/scene/input.h"

using namespace engine;

EngineTest::EngineTest() {
    shutDown();
    files::setWritablePath(profile.path());
    setClock(fromLocalTime({.year = 2027, .month = 1, .day = 4, .hour = 10}));
    seedRandom(1);
    clearMissingAssets();
    audio::clearHistory();
    systemRequests() = {};
}

EngineTest::~EngineTest() {
    shutDown();
    // Search paths are global, so those a test has set would otherwise outlive its fixture.
    files::setSearchPaths({files::resourceRoot()});
}

void EngineTest::runFrames(int count) {
    for (int frame = 0; frame < count; ++frame) runFrame();
}

void EngineTest::runSeconds(double seconds) {
    // Rounded, since a bare cast would drop a frame when the product falls just short of a whole
    // number.
    runFrames(static_cast<int>(std::lround(seconds * kFramesPerSecond)));
}

void EngineTest::tapAt(Vec2 point) {
    input().touchBegan(point);
    runFrame();
    input().touchEnded(point);
    runFrame();
}
