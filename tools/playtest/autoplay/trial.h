// Whole trials of the automatic player, each in a game that has been launched.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/io/temp_folder.h"
#include "playtest/autoplay/player.h"

namespace playtest {

struct ShiftId {
    int truck = 0;
    int level = 0;  // Local.
    int shift = 0;
};

// The styles of play, in the order in which they are tried. The first goes by sight alone.
const std::vector<Tactics>& tacticsToTry();

// The packs up to a restaurant, unpacked once in a game of their own. A game that plays one of its shifts gets their
// files rather than unpacking them, so a shift costs the same in every restaurant.
class HeadStart {
public:
    explicit HeadStart(int truck);
    HeadStart(const HeadStart&) = delete;

    // Into the running game's temporary profile, once it is launched and before its progress is reached.
    void putPacksIn() const;
    // The local levels where one of the kitchen's tutorials is due.
    const std::vector<int>& tutorialLevels() const { return tutorialLevels_; }

private:
    engine::TempFolder folder_;
    std::vector<int> tutorialLevels_;
};

// The progress of a player who is about to play that shift for the first time, with all one-time hints seen, in a
// game that has just launched. With a head start its packs are not unpacked again.
void reachShift(const ShiftId& id, bool upgraded, const HeadStart* start = nullptr);

struct Trial {
    bool won = false;
    std::vector<int> boosters;       // Those that the winning try had.
    int continues = 0;               // The second chances that the winning try bought.
    std::vector<std::string> tries;  // A line for each.
    ShiftResult best;                // Of the unaided tries.
};

// One try at the open shift's numbers: a style, the boosters chosen before the level, and how many second chances the
// player may buy.
using Try = std::function<ShiftResult(const Tactics& tactics, const std::vector<int>& boosters, int continues)>;

// Plays the shift on the progress as it stands until it is won: unaided in every style, then with the boosters that
// can be chosen before the level, and last with each of those and the second chance bought once.
Trial tryShift(const ShiftId& id);
// The same for the shift whose goals are set, each try played by `play`.
Trial tryShift(const Try& play);

}  // namespace playtest
