// What walks of the clock share: a game in play and its twin, which quits and starts again at every reading, both
// over a real store, each close storing the game clock as quitting does.
#pragma once

#include <gtest/gtest.h>

#include "engine/io/store.h"
#include "engine/io/temp_folder.h"
#include "state/timers.h"
#include "support/engine_test.h"

class WalkTest : public EngineTest {
protected:
    WalkTest() { engine::store().beforeClosing(storeGameClock); }
};

namespace walks {

// Unsynced: a walk opens and closes its profile hundreds of times, and no machine goes down under it.
inline void open(const engine::TempFolder& folder) {
    ASSERT_EQ(engine::store().open(folder.path(), engine::Store::Syncing::Unsynced), engine::Store::OpenResult::Opened);
}

inline void quit() {
    ASSERT_TRUE(engine::store().close());
}

}  // namespace walks
