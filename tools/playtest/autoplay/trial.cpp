/*
 * Takes a freshly launched game to a given shift and plays that shift again and again until a try
 * wins or the choices run out. HeadStart has a game of its own unpack the packs, keeps that
 * profile in its folder, and links the files into later games before reachShift sets their
 * progress. The first tryShift sets the shift's numbers and passes playOnce to the second, which
 * loops over second chances, then boosters, then styles. The styles change fastest, so help is
 * added only once every style has lost without it.
 */
#include "playtest/autoplay/trial.h"

#include <algorithm>
#include <filesystem>

#include "engine/core/format.h"
#include "level/level_record.h"
#include "level/screens/chosen_boosters.h"
#include "playtest/driver.h"
#include "playtest/kitchens.h"
#include "playtest/processes.h"
#include "playtest/progress.h"
#include "playtest/registry.h"
#include "restaurants/kit/kitchen.h"
#include "state/dispatch.h"
#include "state/progress.h"
#include "state/wallet.h"

using namespace engine;

namespace playtest {
namespace {

// The names of the store's files, and of those that it sets aside.
constexpr const char* kStoreFilesStart = "progress";
// The second chance is bought once: a shift that needs it twice asks too much of a player.
constexpr int kContinuesBought = 1;

// None, then the one that suits the goal, then all.
std::vector<std::vector<int>> boostersToTry() {
    // The order matters: whichever is left in front is the one tried alone. The goals have to be
    // set before this runs, since the filter looks at the main goal.
    std::vector<int> unlocked{kBoosterDoubleCoins, kBoosterInstantCook, kBoosterNoBurn};
    std::erase_if(unlocked, [](int booster) {
        const bool useless = booster == kBoosterDoubleCoins && goalKind(kMainGoal) != kGoalCoins;
        return useless || getBoostUnlockLevel(booster) > getReachLevelGlobal();
    });
    // This holds one empty choice, so the unaided tries take place even with nothing unlocked. A
    // single unlocked booster gives two choices, as "all" would only repeat it.
    std::vector<std::vector<int>> choices{{}};
    if (!unlocked.empty()) choices.push_back({unlocked.front()});
    if (unlocked.size() > 1) choices.push_back(unlocked);
    return choices;
}

ShiftResult playOnce(const ShiftId& id, const Tactics& tactics, const std::vector<int>& boosters, int continues) {
    openShift(id.truck, id.level, id.shift);
    for (int booster : boosters) chooseBooster(booster);
    return Player(tactics, continues).playShift();
}

}  // namespace

const std::vector<Tactics>& tacticsToTry() {
    // Built once and kept, so references to the list and to its front() stay good. Reordering it
    // changes which winning try is found first.
    static const std::vector<Tactics> tactics{
        {.name = "by sight", .remembers = 0, .gambles = 1, .comboBank = 3},
        {.name = "from memory", .remembers = 4, .gambles = 2, .comboBank = 3},
        {.name = "brisk", .remembers = 5, .gambles = 4, .comboBank = 1},
        {.name = "cautious", .remembers = 3, .gambles = 0, .comboBank = 2},
        {.name = "patient", .remembers = 4, .gambles = 2, .comboBank = 5},
        {.name = "flat out", .remembers = 6, .gambles = 3, .comboBank = 0},
        {.name = "one at a time", .remembers = 1, .gambles = 0, .comboBank = 4},
    };
    return tactics;
}

HeadStart::HeadStart(int truck) {
    const Outcome made =
        runApart(1, [&](int) {
            Session game({.seed = options().seed, .screen = options().screen});
            launch();
            reach(truck, 1);
            openShift(truck, 1, 1);
            for (const Tutorial& tutorial : kitchen().style().tutorials) {
                // The unlock level counts across restaurants, so the levels before this one come
                // off: 43 with 40 before it is local level 3.
                print(std::to_string(getItemUnlockLevel(truck, tutorial.recipe) - getLevelNumPref(truck)));
            }
            // The game ends before its profile is moved away from it. A rename works only within
            // one file system, so the profile and folder_ have to share one.
            game.end();
            std::filesystem::rename(game.settings().profile, folder_ / "profile");
        }).front();
    if (made.status != 0) throw Failure(format("restaurant %d cannot be reached", truck));
    for (const std::string& level : made.printed) tutorialLevels_.push_back(std::stoi(level));
}

// The pack's files are only ever replaced whole, so the games can share them. The store's are left out.
void HeadStart::putPacksIn() const {
    namespace fs = std::filesystem;
    if (!options().profile.empty()) return;  // A profile named on the command line unpacks for itself.
    const fs::path from = folder_ / "profile";
    const fs::path to = session().settings().profile;
    std::error_code error;
    for (fs::recursive_directory_iterator entry(from, error), end; !error && entry != end; entry.increment(error)) {
        // A folder is visited before what is in it, so a file's parent folder already exists when
        // its turn comes.
        const fs::path target = to / entry->path().lexically_relative(from);
        if (entry->is_directory()) {
            fs::create_directories(target, error);
        } else if (!entry->path().filename().string().starts_with(kStoreFilesStart) && !fs::exists(target)) {
            // A hard link shares the contents without copying them, and they outlive the removal
            // of the head start's own name for them.
            fs::create_hard_link(entry->path(), target, error);
        }
    }
    if (error) throw Failure("cannot put the packs in " + to.string() + ": " + error.message());
}

void reachShift(const ShiftId& id, bool upgraded, const HeadStart* start) {
    if (start) start->putPacksIn();
    reach(id.truck, id.level);
    // For shift 3 of level 4 the level's count becomes 2 and the reached level 5.
    if (id.shift > 1) {
        // Winning a level's first shift opens the next level, and with it that level's dishes.
        setTruckSubLevel(id.truck, id.level, id.shift - 1);
        setReachLevel(id.truck, id.level + 1);
    }
    if (upgraded) upgradeKitchen(id.truck);
}

Trial tryShift(const ShiftId& id) {
    resetLevelRecord();
    CMNCfgOnLevelScreen(id.truck);
    // Each try opens the shift again, but boostersToTry needs the goal before the first one does.
    CMNSetLevelTarget(getLevelNumPref(id.truck) + id.level, id.shift);
    return tryShift([&](const Tactics& tactics, const std::vector<int>& boosters, int continues) {
        return playOnce(id, tactics, boosters, continues);
    });
}

// With seven styles and at most three choices of boosters, a shift that is never won takes up to
// 42 tries.
Trial tryShift(const Try& play) {
    Trial trial;
    for (int continues : {0, kContinuesBought}) {
        for (const std::vector<int>& boosters : boostersToTry()) {
            for (const Tactics& tactics : tacticsToTry()) {
                ShiftResult result = play(tactics, boosters, continues);
                std::string name = tactics.name;
                for (int booster : boosters) name += format(" +%d", booster);
                if (continues > 0) name += " +second chance";
                trial.tries.push_back(name + ": " + result.summary);
                trial.won = result.won;
                const int bought = result.continues;
                const bool unaided = boosters.empty() && continues == 0;
                // The first try always fills `best`, even with nothing achieved. Later ones must
                // win or achieve more, so of 80, 95 and 95 the second stays.
                if (unaided && (trial.tries.size() == 1 || result.won || result.achieved > trial.best.achieved)) {
                    trial.best = std::move(result);
                }
                if (!trial.won) continue;
                trial.boosters = boosters;
                // This is what the try spent, not what it was allowed: a win in the second round
                // that needed no second chance leaves 0.
                trial.continues = bought;
                return trial;
            }
        }
    }
    return trial;
}

}  // namespace playtest
