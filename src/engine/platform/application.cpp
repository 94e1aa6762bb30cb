#include "engine/platform/application.h"

#include "engine/audio/audio.h"
#include "engine/core/clock.h"
#include "engine/core/workers.h"
#include "engine/io/http.h"
#include "engine/io/store.h"
#include "engine/scene/director.h"

namespace engine {

void runFrame() {
    advanceClock(kFrameSeconds);
    http::poll();
    workers::poll();
    director().step(kFrameSeconds);
    store().endFrame();
}

bool shutDown() {
    // Neither waits, and the progress is saved before anything else that could take a while.
    http::cancelAll();
    workers::cancelAll();
    director().reset();
    const bool saved = store().close();
    audio::closeDevice();
    return saved;
}

}  // namespace engine
