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
    http::cancelAll();
    workers::cancelAll();
    director().reset();
    audio::closeDevice();
    return store().close();
}

}  // namespace engine
