// One run of the real game without a window or sound. A process holds one at a time, and each launches the game
// once. A new one starts as a new process would: the run's set-up and sheets are forgotten, and the search paths are
// put back when it ends.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/clock.h"
#include "engine/gfx/image.h"
#include "engine/io/store.h"
#include "engine/io/temp_folder.h"

class Game;

namespace engine {
class Application;
class Window;
}  // namespace engine

namespace playtest {

// A check failed: exit status 1.
struct Failure : std::runtime_error {
    using runtime_error::runtime_error;
};

// A step or command makes no sense: exit status 2.
struct BadUsage : std::runtime_error {
    using runtime_error::runtime_error;
};

struct Options {
    // Temporary ones when empty. A temporary profile is not synced, as it is thrown away after the run.
    std::string profile;
    std::string services;
    std::uint64_t seed = 1;
    engine::PixelSize screen{1136, 640};
    // Where the clock starts. Without it a temporary profile always starts on the same day, and a given one now.
    std::optional<engine::Timestamp> clock;
    bool strictAssets = false;
    bool verbose = false;
    // The automatic player plays with no upgrades bought, rather than with all that are unlocked by then.
    bool plain = false;
};

// Those of the command line.
Options& options();

class Session {
public:
    // Opens the profile and sets the clock, the seed and the screen.
    explicit Session(const Options& settings = options());
    ~Session();

    // With the profile and the services file filled in.
    const Options& settings() const { return settings_; }

    // Starts the game and runs no frame; `launch` in driver.h goes on to the title screen.
    void start();
    engine::Application& application();
    // Like resizing the window: the next scene is laid out for it.
    void setScreen(engine::PixelSize pixels);
    // Opened when it is first needed.
    engine::Window& window();

    // Quits and saves, and fails when that does not work or the game wrote a key wrongly.
    void end();
    // Fails on a key that the game wrote and the list of saved keys (`state/saved_keys.h`) lacks, or lists as
    // another kind.
    void checkWrittenKeys() const;
    // A write of the script's own, which may store any key as anything.
    void writeOwn(const std::function<void()>& write);

private:
    void noteWrite(std::string_view key, engine::Store::Written what);

    // Only for a profile or services file that is not named: a killed run leaves nothing behind for those named.
    std::optional<engine::TempFolder> temporary_;
    Options settings_;
    std::unique_ptr<Game> game_;
    std::unique_ptr<engine::Window> window_;
    bool writingOwn_ = false;
    // Each key as it was written, to look it up once.
    std::set<std::string> written_;
    std::set<std::string> wronglyWritten_;
};

// The one that exists now.
Session& session();

}  // namespace playtest
