// What the map's tutorials ask of the events.
#pragma once

#include "engine/io/store.h"

// PENDING(games): this belongs with the dice.
inline int RD_GetEarnToken() {
    return engine::store().getInt("RDTotalTokens");
}
