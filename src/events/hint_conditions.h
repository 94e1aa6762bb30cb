// What the map's tutorials ask of the events.
#pragma once

#include "engine/io/store.h"

// PENDING(events): these two belong with the tournament and the dice.
inline int WhichTournamentReach = 0;
inline int RD_GetEarnToken() {
    return engine::store().getInt("RDTotalTokens");
}
