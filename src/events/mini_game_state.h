// What the map's display needs to know of the mini game.
#pragma once

#include "engine/io/store.h"

// The next play begins with the talking tutorial.
inline bool isMiniGameHintRunning = false;

// How many of its reward milestones are reached.
inline int getCompleteRewardLevel() {
    return engine::store().getInt("MiniGame_CompleteRewardLevels");
}
