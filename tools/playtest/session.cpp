/*
 * Sets up, holds and takes down one run of the game. The constructor prepares the clock, the seed,
 * the screen and the profile. start() then makes the only Game, which application() needs, and
 * end() quits, saves and checks the keys. The store reports each write to noteWrite, which
 * collects the misfits until that check. Other code reaches the run through session(), by way of
 * `current`.
 */
#include "playtest/session.h"

#include <algorithm>

#include "app/game.h"
#include "app/startup.h"
#include "engine/core/format.h"
#include "engine/core/random.h"
#include "engine/io/files.h"
#include "engine/platform/system.h"
#include "engine/platform/window.h"
#include "engine/scene/director.h"
#include "state/saved_keys.h"

using namespace engine;

namespace playtest {
namespace {

constexpr DateTime kFirstDay{.year = 2027, .month = 1, .day = 4, .hour = 10};
constexpr int kSmallestScreen = 64;

Session* current = nullptr;

}  // namespace

Options& options() {
    static Options given;
    return given;
}

Session::Session(const Options& settings) : settings_(settings) {
    // Whatever ran before in this process, this run starts as the game's only one would.
    forgetEarlierRun();
    setWindowHasFocus(true);
    useSystemClock();
    // A clock that was asked for wins. Failing that, a temporary profile starts on the fixed day,
    // so that runs can be repeated, and a named one starts now, to fit the progress saved in it.
    setClock(settings.clock.value_or(settings.profile.empty() ? fromLocalTime(kFirstDay) : now()));
    seedRandom(settings.seed);
    store().onWrite([this](std::string_view key, Store::Written what) { noteWrite(key, what); });
    systemRequests() = {};
    setScreen(settings.screen);
    const bool throwaway = settings.profile.empty();
    // One folder serves both, and is made when either is left unnamed.
    if (throwaway || settings.services.empty()) temporary_.emplace();
    if (throwaway) settings_.profile = *temporary_ / "profile";
    if (settings.services.empty()) settings_.services = *temporary_ / "services.db";
    const auto syncing = throwaway ? Store::Syncing::Unsynced : Store::Syncing::Synced;
    if (const auto refusal = openProfile(settings_.profile, settings_.services, syncing)) throw Failure(*refusal);
    // Set last, so session() finds this run only once its profile is open.
    current = this;
}

Session::~Session() {
    game_ ? game_->end() : shutDown();
    // The callback holds `this` and must not outlive it. It goes after the shutdown, whose writes
    // it still notes.
    store().onWrite({});
    // A step may have put files in front of the game's own for the rest of the run.
    files::setSearchPaths({files::resourceRoot()});
    current = nullptr;
}

void Session::start() {
    if (game_) throw BadUsage("the game is already running");
    game_ = std::make_unique<Game>(settings_.services);
    game_->application().finishLaunching();
}

Application& Session::application() {
    if (!game_) throw BadUsage("the game is not running: launch it first");
    return game_->application();
}

void Session::setScreen(PixelSize pixels) {
    // Checked before anything changes, so a refused size leaves the old one in force. 1136 by 40
    // is refused for its shorter side.
    if (std::min(pixels.width, pixels.height) < kSmallestScreen ||
        std::max(pixels.width, pixels.height) > kMaxImageSide) {
        throw BadUsage(format("a side of the screen is %d to %d pixels", kSmallestScreen, kMaxImageSide));
    }
    settings_.screen = pixels;
    director().setFrameSize({pixels.width, pixels.height});
    // The window has the old size; window() opens another when one is next needed.
    window_.reset();
}

Window& Session::window() {
    std::string error;
    if (!window_) window_ = Window::open({.size = settings_.screen, .offscreen = true}, error);
    if (!window_) throw Failure(error);
    return *window_;
}

void Session::end() {
    // The result is kept until the game is gone. The keys are checked last, so that those written
    // while quitting count too, and a failed save is reported ahead of them.
    const bool saved = game_ ? game_->end() : shutDown();
    game_.reset();
    if (!saved) throw Failure("progress could not be saved in " + settings_.profile);
    checkWrittenKeys();
}

void Session::checkWrittenKeys() const {
    if (wronglyWritten_.empty()) return;
    std::string all;
    for (const auto& key : wronglyWritten_) all += "\n    " + key;
    throw Failure("the game wrote keys that do not fit the list of saved keys (state/saved_keys.cpp):" + all);
}

void Session::writeOwn(const std::function<void()>& write) {
    // noteWrite passes over everything that is written while this is set.
    writingOwn_ = true;
    write();
    writingOwn_ = false;
}

void Session::noteWrite(std::string_view key, Store::Written what) {
    // The kind is added to the key, so a key written as two kinds is looked up for both, while
    // repeats of the same pair end here.
    if (writingOwn_ || !written_.insert(std::string(key) + static_cast<char>(what)).second) return;
    if (auto misfit = misfitOf(key, what)) wronglyWritten_.insert(std::move(*misfit));
}

Session& session() {
    if (!current) throw BadUsage("there is no playtest::Session");
    return *current;
}

}  // namespace playtest
