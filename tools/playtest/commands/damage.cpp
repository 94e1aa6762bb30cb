// The `damage` command: a player far into the game finds their saves or the game's files damaged, and plays on.
#include <sys/resource.h>

#include <cstdlib>
#include <filesystem>

#include "engine/audio/mixer.h"
#include "engine/core/format.h"
#include "engine/gfx/sprite.h"
#include "engine/gfx/texture.h"
#include "engine/io/files.h"
#include "engine/io/log.h"
#include "engine/scene/director.h"
#include "events/event_registry.h"
#include "online/account.h"
#include "playtest/damage/vandal.h"
#include "playtest/driver.h"
#include "playtest/monkey.h"
#include "playtest/processes.h"
#include "playtest/script.h"
#include "state/level_state.h"
#include "state/packs.h"
#include "state/progress.h"
#include "state/registry.h"
#include "widgets/navigation.h"
#include "widgets/tags.h"

using namespace engine;
namespace fs = std::filesystem;

namespace playtest {
namespace {

// Far beyond any sound run, also under the sanitizers.
constexpr rlim_t kEndlessCpuSeconds = 240;
// Compared with ru_maxrss, which Linux gives in kilobytes: 3 << 20 is 3145728 KB, or 3072 MB.
constexpr long kMostKilobytes = 3 << 20;

constexpr int kLastTruckPlayed = 11;
// Event kinds are visited from 1 up to and including this one, so a kind numbered above it would
// be passed over.
constexpr int kEventCount = kEventBuildUp;
constexpr int kPopups[] = {kPopupLollipop, kPopupHappinessGoal, kPopupDailyTasks, kPopupSpinWheel,
                           kPopupShop,     kPopupLanguage,      kPopupSettings,   kPopupHeartShop,
                           kPopupWorlds,   kPopupMiniGame,      kPopupMysteryBox};
constexpr int kPopupsWhenSignedIn[] = {kPopupTeam, kPopupAvatar, kPopupMailBox};

// Played outside attempt(), so a step that fails here fails the making of the profile. The tap
// goes to a fixed point and depends on the screen's layout.
constexpr const char* kFoundATeam = R"(host sign-in Ann
    wait 6
    map 5
    wait 2
    route 1246
    tap 787 515
    type Tourists
    press Create
    wait 1
    press Chat
    press Ask For Heart
    map 5
    wait 2
    route 1249
    wait 1
    press Start
    wait 1
    points 40)";

// Goes from screen to screen by the short way, and plays about on each.
class Visitor {
public:
    explicit Visitor(std::uint64_t seed) : random_(seed), monkey_(seed) {}

    // The screens are printed at the very end, one to a line, and runDamage() merges those lines
    // over all runs. A run that breaks off earlier adds none of them.
    void visitEverything() {
        for (int kind = 1; kind <= kEventCount; ++kind) visitEvent(kind);
        for (const int popup : kPopups) visitPopup(popup);
        for (const int popup : kPopupsWhenSignedIn) {
            // Asked anew before each popup, since playing about on the one before may have changed
            // it.
            if (isSignIn) visitPopup(popup);
        }
        visitKitchen(kEventTruck);
        visitKitchen(anyTruck());
        attempt("upgrades\n wait 2");
        playAbout();
        for (const std::string& screen : monkey_.screensSeen()) print(screen);
    }

private:
    // On damaged data a step may well not find what it taps.
    void attempt(const std::string& script) {
        // A Failure drops the rest of this script and the visit goes on with the next. Anything
        // else that is thrown passes through and ends the run.
        try {
            play(script);
        } catch (const Failure& failure) {
            logInfo("passed over: %s", failure.what());
        }
    }

    // Numbers without a restaurant are drawn again, so at least one restaurant must exist from 1
    // to kLastTruckPlayed.
    int anyTruck() {
        const int truck = random_.between(1, kLastTruckPlayed);
        return findRestaurant(truck) ? truck : anyTruck();
    }

    void playAbout() {
        monkey_.play(0.1);
        decodeTextures();
    }

    void decodeTextures() {
        // About one call in ten goes on to decode, when the draw is 1.
        if (random_.between(1, 10) > 1) return;
        for (const Node* node : nodesOnShow()) {
            const auto* sprite = dynamic_cast<const Sprite*>(node);
            if (!sprite) continue;
            const TexturePtr& texture = sprite->frame().texture;
            // The insertion succeeds once for each texture, so a texture met again on a later
            // screen is not loaded again by this visitor.
            if (texture && !texture->isCanvas() && decoded_.insert(texture).second) texture->load();
        }
    }

    void openAnyMap() { attempt(format("map %d\n wait 1.5", anyTruck())); }

    void visitPopup(int popup) {
        openAnyMap();
        attempt(format("route %d", popup));
        playAbout();
    }

    void visitEvent(int kind) {
        openAnyMap();
        const EventRules& rules = eventRules(kind);
        // An event's own rule decides where it has one; otherwise being active is enough. With no
        // popup to open, the monkey still plays on the map.
        const bool listed = rules.isListed ? rules.isListed() : isEventActive(kind, false);
        const int popup = listed && rules.entrance ? rules.entrance().popup : 0;
        if (popup != 0) attempt(format("route %d", popup));
        playAbout();
    }

    void visitKitchen(int truck) {
        if (!findRestaurant(truck) || !loadTruckResource(truck)) return;
        attempt(format("map %d\n wait 2", truck));
        playAbout();
        attempt(format("shift %d %d %d\n wait 6\n autoplay\n wait 8", truck, random_.between(1, 10),
                       random_.between(1, 3)));
        playAbout();
        // Leaves the kitchen for a map. The event restaurant goes to map 1 instead of its own.
        attempt(format("map %d\n wait 2", truck == kEventTruck ? 1 : truck));
    }

    Random random_;
    Monkey monkey_;
    std::set<TexturePtr> decoded_;
};

// The names are appended directly, so the folder must end in a slash.
Options optionsFor(const std::string& folder, std::uint64_t seed, int hoursLater) {
    return {.profile = folder + "profile",
            .services = folder + "services.db",
            .seed = seed,
            .screen = options().screen,
            .clock = fromLocalTime({.year = 2027, .month = 1, .day = 4, .hour = 10 + hoursLater})};
}

// Every event is armed, and whatever the screens store is there to be damaged.
void makeLateProfile(const std::string& folder, bool signedIn) {
    constexpr std::uint64_t kSeed = 1;  // The same for all runs, so that one can be repeated by itself.
    Session game(optionsFor(folder, kSeed, 0));
    play(format("launch\n reach %d 1\n reach %d 12\n set HGameDiamond 900\n set HGameCoin 9000\n map 5\n wait 2",
                kEventTruck, kLastTruckPlayed));
    if (signedIn) play(kFoundATeam);
    Visitor(kSeed).visitEverything();
    game.end();
}

void damageSaves(Vandal& vandal, const std::string& /*folder*/) {
    vandal.damageStore();
    vandal.damageServices(session().settings().services);
}

// Nothing decodes sounds in a game without a device.
void playOnce(const std::string& sound) {
    // Set before the mixer opens; the 1 replaces a driver already chosen in the environment.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const auto mixer = audio::Mixer::open();
    for (const bool loop : {false, true}) {
        if (mixer) mixer->start(sound, loop, 1);
    }
}

// The game reads from a folder of links, some of which give way to damaged copies, and from its installed packs.
void damageFiles(Vandal& vandal, const std::string& folder) {
    const std::string resources = folder + "resources/";
    std::vector places{files::writablePath()};
    // With an error code passed, a missing packs folder gives an empty loop instead of an
    // exception.
    std::error_code none;
    for (const auto& pack : fs::directory_iterator(files::writablePath() + "packs/", none)) {
        if (pack.is_directory(none)) places.push_back(pack.path().string() + "/");
    }
    for (const char* part : {"", "fonts/", "packs/"}) {
        const std::string from = files::resourceRoot() + part;
        // This reference into the vector holds until the next turn adds another place.
        const std::string& place = places.emplace_back(resources + part);
        files::makeFolders(place);
        // A relative target would be resolved from the link's own folder, so it is made absolute.
        for (const std::string& name : files::list(from)) fs::create_symlink(fs::absolute(from + name), place + name);
    }
    files::setSearchPaths({resources});
    if (vandal.strikes()) vandal.damageFile(session().settings().services);
    for (const std::string& place : places) {
        for (const std::string& name : files::list(place)) {
            // Names that start with "progress" are ruled out first, so strikes() is not asked
            // about them.
            if (name.starts_with("progress") || !vandal.strikes()) continue;
            vandal.damageFile(place + name);
            // Played after the damage, so that the decoder meets the damaged bytes.
            if (name.ends_with(".mp3")) playOnce(place + name);
        }
    }
    // Written after the loop, which would otherwise find this table and might damage it again.
    if (vandal.strikes()) vandal.writeTextTable(resources + "MultiLanguage.plist");
}

using Damage = void (*)(Vandal&, const std::string& folder);

void playDamaged(const std::string& lateProfile, Damage damage, std::uint64_t seed, double minutes) {
    // This counts processor time, so waiting costs nothing. At the soft limit the system sends
    // SIGXCPU, and one second later the hard limit kills the process.
    constexpr rlimit kCpuLimit{kEndlessCpuSeconds, kEndlessCpuSeconds + 1};
    setrlimit(RLIMIT_CPU, &kCpuLimit);
    // Declared before the session, so it is destroyed after it.
    const TempFolder folder;
    // Each run damages a copy of its own, which leaves the late profile whole for the others.
    fs::copy(lateProfile, folder.path(), fs::copy_options::recursive);

    // The profile was made at 10 o'clock. Most seeds resume at 11, while every third one asks for
    // hour 40, which stands for 16 o'clock the next day.
    Session game(optionsFor(folder.path(), seed, seed % 3 == 0 ? 30 : 1));
    Vandal vandal(seed);
    // The session must exist by now, as the damage reads its settings, and launch() must follow,
    // so that the game starts on damaged data.
    damage(vandal, folder.path());
    launch();
    wait(3);
    Visitor(seed).visitEverything();
    Monkey(seed).play(minutes);
    game.end();

    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    if (usage.ru_maxrss > kMostKilobytes) throw Failure(format("the game took %d MB", usage.ru_maxrss >> 10));
}

void runDamage(const Words& words) {
    if (words[0] != "saves" && words[0] != "files") throw BadUsage("either saves or files are damaged");
    const Damage damage = words[0] == "saves" ? damageSaves : damageFiles;
    const int runs = words.integer(1);
    const double minutes = words.has(2) ? words.number(2) : 0;
    if (!std::getenv("SKILLET_VERBOSE")) setLogLevel(LogLevel::Error);

    // Even seeds play signed out, odd ones signed in.
    const TempFolder late[2];
    // Index 0 makes the signed-out profile and index 1 the signed-in one, matching the seed % 2
    // that picks between them below.
    for (const Outcome& made : runApart(2, [&](int index) { makeLateProfile(late[index].path(), index == 1); })) {
        if (made.status != 0) throw Failure("the undamaged game failed");
    }
    // With seed 7 and 3 runs the seeds are 7, 8 and 9: 7 and 9 play signed in, 8 signed out. A
    // failed seed is repeated by passing it as the seed with one run.
    const auto seedOf = [](int run) { return options().seed + run; };
    const auto outcomes =
        runApart(runs, [&](int run) { playDamaged(late[seedOf(run) % 2].path(), damage, seedOf(run), minutes); });

    int failed = 0;
    std::set<std::string> seen;
    for (int run = 0; run < runs; ++run) {
        // Gathered before the status is looked at, so whatever a failed run printed counts too.
        seen.insert(outcomes[run].printed.begin(), outcomes[run].printed.end());
        if (outcomes[run].status == 0) continue;
        print(format("seed %d failed", seedOf(run)));
        ++failed;
    }
    print("saw " + Words({seen.begin(), seen.end()}).joined());
    print(format("failed %d of %d", failed, runs));
    // Thrown last, so that the summary is printed for failed runs as well.
    if (failed > 0) throw Exit{kExitFailed};
}

const Commands kCommands{
    {"damage", "saves|files RUNS [MINUTES]",
     "visits every screen with damaged data, then plays at random that long; one seed for each run", runDamage}};

}  // namespace
}  // namespace playtest
