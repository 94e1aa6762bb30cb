/*
 * Brings a profile to a given level by writing the saved state directly instead of playing. For an
 * ordinary restaurant, those with lower numbers are finished first, then the levels below the
 * wanted one, and at last that level is selected and its resources loaded. One-time hints are
 * marked as seen on the way, so that they do not interrupt. The game must have been launched
 * before.
 */
#include "playtest/progress.h"

#include "engine/io/files.h"
#include "engine/io/store.h"
#include "events/build_up/build_up_progress.h"
#include "level/level_record.h"
#include "playtest/registry.h"
#include "playtest/session.h"
#include "state/dispatch.h"
#include "state/pack_files.h"
#include "state/packs.h"
#include "state/progress.h"
#include "state/stored.h"

using namespace engine;

namespace playtest {
namespace {

// One-time flags, by the ranges of numbers that fill their keys.
struct HintKeys {
    const char* key;
    int first;
    int last;
};

// Both ends count, so 5000 to 5008 sets nine flags. A key without a placeholder takes a range of
// one number.
constexpr HintKeys kHintsOfTheGame[] = {
    {"GoalHint%d", kGoalLikes, kGoalDishes}, {"BoostHint%d", 5000, 5008},
    {"UIScreenHint%d", 1010, 1021},          {"UIScreenHint%d", 5003, 5008},
    {"StartScreenHint%d", 1010, 1014},       {"SecondChanceHint%d", 1010, 1010},
    {"LevelCompleteHint%d", 1010, 1010},     {"AdPlayHint%d", 1, 1},
    {"IsBurnHintFirstTime", 0, 0},           {"UIScreenHint%d", 9000, 9000},
};
// The restaurant fills the first placeholder and the range the next. "TruckIntroHint%d" has room
// for the restaurant alone, so its range is a single number that goes unused.
constexpr HintKeys kHintsOfATruck[] = {{"TruckIntroHint%d", 0, 0},
                                       {"Level%dHint%d", kFirstRecipe, 540},
                                       {"HintForItems_%d_%d", 0, 80},
                                       {"UpItemOpen_%d_%d", 0, 20}};

void markSeen(const HintKeys& hints, auto... leading) {
    for (int number = hints.first; number <= hints.last; ++number) saveInt(format(hints.key, leading..., number), 1);
}

// Files that were put in place for a new profile are taken as unpacked by it, and no others.
void installPack(int truck) {
    const std::string archive = getDownloadFileName(truck);
    // Must be worked out before the archive's flag is saved below, since that makes the store
    // contain it.
    const bool putInPlace = !store().contains(archive) && isUnpacked(archive);
    if (!isTruckDownloaded(truck) || putInPlace) {
        // An archive that is not there is passed over; one that is there but fails to unpack ends
        // the step.
        if (!putInPlace && files::exists("packs/" + archive) && !unpackPack(archive)) {
            throw Failure("cannot unpack " + archive);
        }
        saveBool(archive, true);
    }
    saveBool(format("IsKQ2Truck%dDownloaded", truck), true);
}

void finishLevels(int truck, int count) {
    // The first preparation clears the restaurant's progress, so it comes before.
    resetLevelRecord();
    CMNCfgOnLevelScreen(truck);
    installPack(truck);
    setTruckStatus(truck, kTruckOpen);
    for (int level = 1; level <= count; ++level) {
        setTruckSubLevel(truck, level, kShiftsPerLevel);
        setLevelKeyAnim(truck, level, kKeyCollected);
    }
    // One past the finished levels: with 8 finished, the player stands at 9.
    setReachLevel(truck, count + 1);
    resetLevelRecord();
    CMNCfgOnLevelScreen(truck);
    for (const HintKeys& hints : kHintsOfATruck) markSeen(hints, truck);
}

const Steps kSteps{
    {"reach", "R L", "gives the progress of a player who stands at that level; it takes none away",
     [](const Words& words) { reach(words.integer(0), words.integer(1)); }},
};

}  // namespace

void reach(int truck, int level) {
    if (getTruckLevels(1) == 0) throw BadUsage("launch comes first");
    if (level < 1 || level > shippedLevelCount(truck))
        throw BadUsage(format("no level %d in restaurant %d", level, truck));

    if (truck == kEventTruck) {
        // The event needs its unlocking restaurant reached first; the selection made by this inner
        // call is replaced further down.
        reach(GetEventUnlockTruckNum(kEventBuildUp), 1);
        activateBUEvent();
    } else {
        for (const int earlier : TruckSequence) {
            if (earlier < truck) finishLevels(earlier, getTruckLevels(earlier));
        }
    }
    // Level 1 finishes none, but still installs and opens the restaurant.
    finishLevels(truck, level - 1);
    for (const HintKeys& hints : kHintsOfTheGame) markSeen(hints);

    selectRunningTruck(truck);
    selectWhichLevel(getLevelNumPref(truck) + level);
    selectWhichSubLevel(1);
    loadTruckResource(truck);
}

}  // namespace playtest
