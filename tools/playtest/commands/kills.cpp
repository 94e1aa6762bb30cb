// The `kills` command: the game is killed at random moments of play, again and again on one profile. Every restart
// must load what was saved without calling it damaged, and no purchase may be found half done.
//
// Runs take turns: one shops for upgrades, the next plays at random. Before and after each shopping run the coins
// plus what the upgrades held have cost must add up to the same. Shopping starts by selling back a restaurant's
// upgrades in one frame, so that there is always something to buy.
//
// `kills signed-in` (kills_signed_in.cpp) kills the effects that live in the profile and the services file at once at
// swept moments.
#include "playtest/commands/kills.h"

#include <sys/wait.h>

#include <array>
#include <cstdlib>
#include <thread>

#include "engine/core/clock.h"
#include "engine/core/format.h"
#include "engine/core/random.h"
#include "engine/io/log.h"
#include "engine/io/store.h"
#include "engine/platform/system.h"
#include "host/desktop_host.h"
#include "online/bridge.h"
#include "playtest/driver.h"
#include "playtest/monkey.h"
#include "playtest/processes.h"
#include "playtest/registry.h"
#include "playtest/script.h"
#include "shop/upgrade/upgrade_pop.h"
#include "state/dispatch.h"
#include "state/level_state.h"
#include "state/progress.h"
#include "state/registry.h"
#include "state/wallet.h"
#include "widgets/wallet_panel.h"

using namespace engine;

namespace playtest::kills {
namespace {

constexpr int kLastTruckPlayed = 11;
constexpr int kStartingCoins = 50'000'000;
constexpr double kLongestSeconds = 3;
// Far longer than anything that runs on a popup before it can be left, such as a wheel that turns.
constexpr double kLongestPopupSeconds = 30;
// Never reached: the run is killed long before.
constexpr double kEndlessMinutes = 24 * 60;

// The coins that an item's levels have cost, from none.
std::int64_t spentOn(int truck, int item, int level) {
    std::int64_t spent = 0;
    for (int below = 0; below < level; ++below) spent += getUpgradePriceOfItem(item, below, truck);
    return spent;
}

}  // namespace

Options optionsFor(const std::string& profile, const std::string& services, std::uint64_t seed) {
    return {.profile = profile,
            .services = services,
            .seed = seed,
            .screen = options().screen,
            .clock = fromLocalTime({.year = 2027, .month = 1, .day = 4, .hour = 10})};
}

std::int64_t wealth() {
    std::int64_t worth = getCoin();
    for (const RestaurantEntry& restaurant : restaurantCatalog()) {
        CMNCfgOnLevelScreen(restaurant.truck);
        for (int item = ItemStart; item <= ItemEnd; ++item) {
            worth += spentOn(restaurant.truck, item, getItemLevel(restaurant.truck, item));
        }
    }
    return worth;
}

void sellBackUpgrades(int truck) {
    CMNCfgOnLevelScreen(truck);
    for (int item = ItemStart; item <= ItemEnd; ++item) {
        const int level = getItemLevel(truck, item);
        if (level <= 1) continue;
        INCCoin(static_cast<int>(spentOn(truck, item, level) - spentOn(truck, item, 1)));
        setItemLevel(truck, item, 1);
    }
}

std::vector<std::string> printedApart(const std::function<void()>& job, const std::string& output) {
    const int status = awaitProcess(startApart(job, output));
    if (status != 0) throw Exit{status};
    return linesOf(output);
}

namespace {

void makeProfile(const Options& settings) {
    Session game(settings);
    play(format("launch\n reach %d 1\n reach %d 12\n set HGameCoin %d\n set HGameDiamond 900\n map 5\n wait 2",
                kEventTruck, kLastTruckPlayed, kStartingCoins));
    game.end();
}

void attempt(const std::string& script) {
    try {
        play(script);
    } catch (const Failure& failure) {
        logInfo("passed over: %s", failure.what());
    }
}

bool isInWallet(const Node* node) {
    for (; node; node = node->parent()) {
        if (dynamic_cast<const CommonCDPanel*>(node)) return true;
    }
    return false;
}

// Where a shopping run starts, stored in the frame that starts it.
constexpr const char* kLedgerKey = "KillsLedger";
constexpr const char* kLedgerRunKey = "KillsLedgerRun";

// Taps the shelves of one restaurant and buys whatever a tap offers, until it is killed. What the map offers first,
// such as a day's reward or a free spin, is turned down, and so are the wallet's buttons, which lead to coins for
// diamonds or videos: from then on only purchases may change the coins.
void shop(Random& random, int run) {
    desktopHost().setOnline(false);
    const int truck = random.between(1, kLastTruckPlayed);
    attempt(format("map %d\n wait 2", truck));
    if (!backToMainLayer(kLongestPopupSeconds)) {
        throw Failure("the map keeps a popup open: " + Words(screens()).joined());
    }

    sellBackUpgrades(truck);
    store().setInt64(kLedgerKey, wealth());
    store().setInt(kLedgerRunKey, run);
    CMNCfgOnLevelScreen(truck);
    for (;;) {
        const std::string top = screens().back();
        if (top == "UpgradeConfirm") {
            attempt(random.between(1, 4) > 1 ? format("press Upgrade\n wait %.1f", random.real(0, 2)) : "back");
        } else if (top != "upgradePop") {
            screens().size() > 1 ? back() : attempt("upgrades\n wait 3");
        } else {
            std::vector<Node*> shown = nodesOnShow();
            std::erase_if(shown, isInWallet);
            if (shown.empty()) {
                wait(1);
                continue;
            }
            tap(shown[random.between(0, static_cast<int>(shown.size()) - 1)]->worldBox().center(), 1.5);
        }
    }
}

// Prints what the restart found: "RUN LEDGER WEALTH", with the run and the wealth where the last shopping started.
void restart(const Options& settings) {
    Session game(settings);
    launch();
    for (const SystemRequests::Message& message : systemRequests().messages) {
        throw Failure("the restart said: " + message.text);
    }
    print(format("%d %d %d", store().getInt(kLedgerRunKey, -1), store().getInt64(kLedgerKey), wealth()));
    game.end();
}

void runKills(const Words& words) {
    if (!std::getenv("SKILLET_VERBOSE")) setLogLevel(LogLevel::Error);
    if (words[0] == "signed-in") {
        const TempFolder temporary;
        return killSignedIn(words, temporary.path());
    }
    const int runs = words.integer(0);
    const double longest = words.has(1) ? words.number(1) : kLongestSeconds;
    if (runs < 1 || longest <= 0) throw BadUsage("a number of runs and a number of seconds");

    const TempFolder temporary;
    const auto& given = options();
    const std::string profile = given.profile.empty() ? temporary / "profile" : given.profile;
    const std::string services = given.services.empty() ? temporary / "services.db" : given.services;
    const std::string output = temporary / "output";
    // The monkey may sign in, and the cloud's copy of a restaurant would hand back the upgrades that shopping sells
    // back. So each run, and each restart, has a services file of its own, and shopping has no connection.
    const auto servicesOfRun = [&](int run) { return temporary / format("run-%d.db", run); };
    const auto inProcess = [&](const std::function<void()>& job) { return printedApart(job, output); };
    const auto restart = [&](std::uint64_t seed) {
        const std::string own = temporary / format("restart-%d.db", seed);
        const std::vector<std::string> said = inProcess([&] { kills::restart(optionsFor(profile, own, seed)); });
        if (said.empty()) throw Failure("the restart told nothing");
        const Words found = splitWords(said.back());
        return std::array<std::int64_t, 3>{found.integer(0), std::stoll(found[1]), std::stoll(found[2])};
    };

    inProcess([&] { makeProfile(optionsFor(profile, services, given.seed)); });
    Random random(given.seed);
    int checked = 0;
    for (int run = 0; run < runs; ++run) {
        const std::uint64_t seed = given.seed + run;
        const bool shopping = run % 2 == 0;
        const int id = startApart(
            [&] {
                Session game(optionsFor(profile, servicesOfRun(run), seed));
                launch();
                Random choices(seed);
                shopping ? shop(choices, run) : Monkey(seed).play(kEndlessMinutes);
            },
            output);
        std::this_thread::sleep_for(std::chrono::duration<double>(random.real(0, static_cast<float>(longest))));
        kill(id, SIGKILL);
        int ending = 0;
        waitpid(id, &ending, 0);
        if (!WIFSIGNALED(ending) || WTERMSIG(ending) != SIGKILL) {
            throw Failure(format("run %d (seed %d) ended before it was killed", run, seed));
        }

        // A kill before the shopping started leaves the last run's ledger, and nothing to check.
        const auto [ledgerRun, ledger, wealth] = restart(seed);
        if (ledgerRun != run) continue;
        ++checked;
        if (wealth != ledger) {
            throw Failure(format("run %d (seed %d): a purchase is half done; coins and upgrades were worth %d, now %d",
                                 run, seed, ledger, wealth));
        }
    }
    print(format("killed %d times, %d of them while shopping", runs, checked));
}

const Commands kCommands{
    {"kills", "RUNS|signed-in [SECONDS|ACTION [FRAMES]]",
     "kills the game at random moments, at most that many seconds into each run, and checks every restart; signed in, "
     "kills each action of the cloud at the frames after it",
     runKills},
};

}  // namespace
}  // namespace playtest::kills
