// The automatic player's commands. Every shift is played in a game of its own, so its result does not depend on which
// others are asked for.
#include <algorithm>
#include <fstream>
#include <map>

#include "engine/core/format.h"
#include "engine/io/store.h"
#include "playtest/autoplay/help.h"
#include "playtest/autoplay/trial.h"
#include "playtest/driver.h"
#include "playtest/kitchens.h"
#include "playtest/processes.h"
#include "playtest/registry.h"
#include "playtest/session.h"
#include "restaurants/kit/kitchen.h"
#include "state/dispatch.h"
#include "state/progress.h"
#include "state/registry.h"

using namespace engine;

namespace playtest {
namespace {

// This is also a marker: tutorials() looks for it at the end of a job's last line.
constexpr const char* kLost = "lost";

std::string nameOf(const ShiftId& id) {
    return format("%d %d %d", id.truck, id.level, id.shift);
}

// What a job printed. One that crashed has lost.
std::vector<std::string> linesOf(const Outcome& outcome, const std::string& name) {
    // Whatever a crashed job had printed is dropped for one line, such as "3 12 2 crashed: lost",
    // so the shift still counts as played.
    return outcome.status == 0 ? outcome.printed : std::vector{name + " crashed: " + kLost};
}

// A level or shift that is not given matches all of them: "3 5" asks for every shift of level 5 in
// restaurant 3.
std::vector<ShiftId> shiftsAskedFor(const Words& words) {
    const int truck = words.integer(0);
    if (!findRestaurant(truck)) throw BadUsage(format("there is no restaurant %d", truck));
    std::vector<ShiftId> shifts;
    for (int level = 1; level <= shippedLevelCount(truck); ++level) {
        for (int shift = 1; shift <= kShiftsPerLevel; ++shift) {
            const bool asked =
                (!words.has(1) || words.integer(1) == level) && (!words.has(2) || words.integer(2) == shift);
            if (asked) shifts.push_back({truck, level, shift});
        }
    }
    // Callers take the front of this list without a check, so it is never returned empty.
    if (shifts.empty()) throw BadUsage("there is no such shift");
    return shifts;
}

// Prints nothing for a shift that its level does not have.
void playShift(const ShiftId& id, const HeadStart& start) {
    Session game;
    launch();
    reachShift(id, !options().plain, &start);
    // The goals are set here just to learn whether the level has this shift; tryShift sets them
    // again for itself.
    CMNSetLevelTarget(WhichLevel, id.shift);
    if (LevelGoalType.empty()) return;

    const Trial trial = tryShift(id);
    if (options().verbose) {
        print(trial.best.diary);
        print(trial.tries);
    }
    const Help help{.boosters = !trial.boosters.empty(), .extra = trial.continues > 0 ? secondChanceExtra() : ""};
    // The numbers are those of the best unaided try and the verdict that of the whole trial, so a
    // shift won with help can show less than its target.
    print(
        format("%s  %d/%d  %s", nameOf(id), trial.best.achieved, trial.best.target, trial.won ? verdict(help) : kLost));
}

// Returns what the shifts that took help took, by their names.
std::map<std::string, Help> autoplay(const std::vector<ShiftId>& shifts) {
    // One head start serves all the jobs, since the shifts asked for are of one restaurant. It has
    // to live until they are done, because they link files out of its folder.
    const HeadStart start(shifts.front().truck);
    const auto outcomes =
        runApart(static_cast<int>(shifts.size()), [&](int index) { playShift(shifts[index], start); });
    std::map<std::string, Help> helped;
    int unaided = 0;
    int boosted = 0;
    int continued = 0;
    int played = 0;
    for (std::size_t index = 0; index < shifts.size(); ++index) {
        const std::vector<std::string> lines = linesOf(outcomes[index], nameOf(shifts[index]));
        // A shift that its level does not have printed nothing, and is left out of the total.
        if (lines.empty()) continue;
        print(lines);
        ++played;
        // The verdict is on the last line; in a verbose run the diary and the tries come before
        // it.
        const std::optional<Help> help = helpIn(lines.back());
        if (!help) continue;
        // A shift that took both boosters and a second chance counts under the second chance
        // alone.
        ++(*help == Help{} ? unaided : help->extra.empty() ? boosted : continued);
        if (*help != Help{}) helped[nameOf(shifts[index])] = *help;
    }
    const std::string bought = continued == 0 ? "" : format(", %d with a second chance", continued);
    print(format("won %d unaided, %d with boosters%s, of %d", unaided, boosted, bought, played));
    // With 10 unaided, 2 boosted and 1 continued of 14 played, one shift is without a win and the
    // command fails. It also fails when nothing was played.
    if (played == 0 || unaided + boosted + continued < played) throw Failure("not every shift was won");
    return helped;
}

void holdAgainstList(const Words& words) {
    std::ifstream list(words[1]);
    if (!list) throw BadUsage("cannot read " + words[1]);
    const int truck = words.integer(0);
    // Only the restaurant is passed on, so all its shifts are played, whatever the list names. A
    // lost shift throws inside autoplay, before the list is compared.
    if (auto fault = listFault(list, words[1], truck, autoplay(shiftsAskedFor(words.slice(0, 1))))) {
        throw Failure(*fault);
    }
}

// Prints nothing for a level without a tutorial.
void followTutorials(const ShiftId& id, bool upgraded, const HeadStart& start) {
    Session game;
    launch();
    reachShift(id, upgraded, &start);
    std::vector<std::string> seenFlags;
    // The shift is opened before its tutorials are looked up, as the kitchen and WhichLevel are
    // read next.
    openShift(id.truck, id.level, id.shift);
    for (const Tutorial& tutorial : kitchen().style().tutorials) {
        if (getItemUnlockLevel(id.truck, tutorial.recipe) != WhichLevel) continue;
        // For recipe 12 in restaurant 3 the flag is "Level3Hint12".
        seenFlags.push_back(format("Level%dHint%d", id.truck, tutorial.recipe));
    }
    if (seenFlags.empty()) return;

    // Everything that a player meets on the way there is new too.
    for (const std::string& key : store().keys()) {
        if (key.starts_with("HintForItems_") || key.starts_with("GoalHint")) store().remove(key);
    }
    if (id.level == 1) store().remove(format("TruckIntroHint%d", id.truck));
    for (const std::string& flag : seenFlags) store().remove(flag);

    const ShiftResult result = Player(tacticsToTry().front()).playShift();
    // The flags were removed above, so one that is set now shows that its tutorial ran during this
    // play. Every tutorial due on the level has to have run.
    const bool ran = std::ranges::all_of(seenFlags, [](const std::string& flag) { return store().getBool(flag); });
    if (options().verbose) print(result.diary);
    // The shift has to end but need not be won: a tutorial that leads to a lost shift still counts
    // as followed.
    print(format("%s %s: %s: %s", nameOf(id), upgraded ? "upgraded" : "plain",
                 ran ? result.summary : "it never started", ran && result.ended ? "followed" : kLost));
}

void tutorials(const Words& words) {
    std::vector<ShiftId> levels = shiftsAskedFor(words);
    const HeadStart start(levels.front().truck);
    // A game of its own only where a tutorial is due.
    std::erase_if(levels, [&](const ShiftId& id) {
        // Just the first shift of a level is kept, and only where the head start found a tutorial.
        return id.shift > 1 || std::ranges::find(start.tutorialLevels(), id.level) == start.tutorialLevels().end();
    });
    // Each level takes two jobs, the even one plain and the odd one upgraded: 6 and 7 both play
    // levels[3]. The loop below halves the index in the same way.
    const auto outcomes = runApart(2 * static_cast<int>(levels.size()),
                                   [&](int index) { followTutorials(levels[index / 2], index % 2 == 1, start); });
    bool stuck = false;
    for (std::size_t index = 0; index < outcomes.size(); ++index) {
        const std::vector<std::string> lines = linesOf(outcomes[index], nameOf(levels[index / 2]));
        print(lines);
        // The loop goes on after a stuck tutorial, so every result is printed before the command
        // fails. A job without lines does not count as stuck.
        stuck = stuck || (!lines.empty() && lines.back().ends_with(kLost));
    }
    if (stuck) throw Failure("not every tutorial leads through its shift");
}

void playOpenShift(const Words& words) {
    const double seconds = words.has(0) ? words.number(0) : Player::kGiveUpSeconds;
    const ShiftResult result = Player(tacticsToTry().front()).playShift(seconds);
    // With a time given, stopping in the middle of the shift is expected. Without one the shift
    // has to end within kGiveUpSeconds, though losing it is no failure.
    if (!words.has(0) && !result.ended) throw Failure(result.summary);
}

const Commands kCommands{
    {"autoplay", "R [L [S]]", "plays those shifts, fully upgraded; fails on a lost one",
     [](const Words& words) { autoplay(shiftsAskedFor(words)); }},
    {"autoplay-listed", "R FILE", "the same, and exactly the shifts in that list may take boosters or a second chance",
     holdAgainstList},
    {"tutorials", "R [L]", "follows the kitchen's tutorials, with no upgrades and with all", tutorials},
};

// Unlike the command of the same name, this step plays the shift that is already open, once and in
// the first style.
const Steps kSteps{
    {"autoplay", "[SECONDS]", "plays the open shift to its end, or for that long", playOpenShift},
};

}  // namespace
}  // namespace playtest
