// Whole trials of the automatic player, each in a game that has been launched.
#pragma once

#include <string>
#include <vector>

#include "playtest/autoplay/player.h"

namespace playtest {

struct ShiftId {
    int truck = 0;
    int level = 0;  // Local.
    int shift = 0;
};

// The styles of play, in the order in which they are tried. The first goes by sight alone.
const std::vector<Tactics>& tacticsToTry();

// The progress of a player who is about to play that shift for the first time, with all one-time hints seen.
void reachShift(const ShiftId& id, bool upgraded);

struct Trial {
    bool won = false;
    std::vector<int> boosters;       // Those that the winning try had.
    std::vector<std::string> tries;  // A line for each.
    ShiftResult best;                // Of the unaided tries.
};

// Plays the shift on the progress as it stands until it is won: unaided in every style, then with the boosters that
// can be chosen before the level.
Trial tryShift(const ShiftId& id);

}  // namespace playtest
