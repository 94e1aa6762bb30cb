// Measurements of speed and memory, one "name value" a line. They mean most in a release build on an idle machine.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <limits>
#include <numeric>
#include <string>
#include <string_view>

#include "app/startup.h"
#include "engine/core/format.h"
#include "engine/core/random.h"
#include "engine/fx/particles.h"
#include "engine/gfx/renderer.h"
#include "engine/platform/window.h"
#include "engine/scene/director.h"
#include "playtest/autoplay/trial.h"
#include "playtest/driver.h"
#include "playtest/kitchens.h"
#include "playtest/processes.h"
#include "playtest/registry.h"
#include "playtest/steps/worldmap.h"
#include "state/progress.h"
#include "state/registry.h"

using namespace engine;

namespace playtest {
namespace {

constexpr int kAllShifts = 200;

double milliseconds(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

double timeTaken(clockid_t clock, const std::function<void()>& work) {
    const double start = milliseconds(clock);
    work();
    return milliseconds(clock) - start;
}

// A figure of /proc/self/status, such as "VmHWM" (the peak of resident memory) or "VmRSS", in megabytes.
double statusMegabytes(std::string_view figure) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (!line.starts_with(figure) || line.size() <= figure.size() || line[figure.size()] != ':') continue;
        return std::strtod(line.c_str() + figure.size() + 1, nullptr) / 1024;
    }
    return 0;
}

// The peak of the process before its last reset.
double earlierPeak = 0;

// The peak of the whole process, resets included.
double peakMegabytes() {
    return std::max(earlierPeak, statusMegabytes("VmHWM"));
}

// From here on the kernel's peak is that of what follows.
void resetPeak() {
    earlierPeak = peakMegabytes();
    std::ofstream("/proc/self/clear_refs") << "5";
}

ShiftId lastLevelOf(const RestaurantEntry& restaurant) {
    return {restaurant.truck, shippedLevelCount(restaurant.truck), 1};
}

ShiftResult playOpenShift() {
    return Player(tacticsToTry().front()).playShift();
}

// Textures are decoded and sent to GL by the first drawing, and reading the picture back waits for it to end.
void drawForReal() {
    session().window().draw();
    session().window().capture();
}

// Every frame of each last level, fully upgraded, and of a drag along each map. A frame's time is the game thread's:
// handling the gestures made before it, the update, the batching that a window does and handing the changes to the
// saving thread, but not the GL driver's. The percentile is that of the worst scene. Each kitchen also gets a line of
// its own: the most draw calls of a frame of its shift, and the mean and 99th percentile of its frames' times.
void measureFrames() {
    Renderer renderer;
    std::vector<double> frames;
    int mostDrawCalls = 0;
    int sceneDrawCalls = 0;
    bool measuring = false;
    std::string scene, busiest;
    director().onFrameEnd([&] {
        recordFrame(renderer, session().settings().screen);
        if (renderer.drawCalls() > mostDrawCalls) mostDrawCalls = renderer.drawCalls(), busiest = scene;
        if (measuring) sceneDrawCalls = std::max(sceneDrawCalls, renderer.drawCalls());
    });
    double worst = 0;
    std::string slowest;
    std::vector<std::string> kitchens;
    const auto measure = [&](const std::string& name, const std::function<void()>& play) {
        scene = name;
        frames.clear();
        sceneDrawCalls = 0;
        measuring = true;
        timeFrames(&frames);
        play();
        timeFrames(nullptr);
        measuring = false;
        std::ranges::sort(frames);
        const double p99 = frames[frames.size() * 99 / 100];
        if (p99 > worst) worst = p99, slowest = name;
        if (!name.starts_with("kitchen-")) return;
        const double mean = std::accumulate(frames.begin(), frames.end(), 0.0) / static_cast<double>(frames.size());
        kitchens.push_back(format("%s draw_calls_max %d frame_cpu_ms_mean %.3f frame_cpu_ms_p99 %.3f", name,
                                  sceneDrawCalls, mean, p99));
    };

    for (const RestaurantEntry& restaurant : restaurantCatalog()) {
        const ShiftId id = lastLevelOf(restaurant);
        reachShift(id, true);
        // Each kitchen plays and draws the shift, the looks and the particles that it would alone, whatever the
        // kitchens before it drew.
        seedRandom(session().settings().seed + static_cast<std::uint64_t>(id.truck));
        openShift(id.truck, id.level, id.shift);
        restartParticleRandomness();
        measure(format("kitchen-%d", id.truck), [] { playOpenShift(); });
        openMap(id.truck);
        wait(1);
        back();
        measure(format("map-%d", id.truck), [] {
            for (int i = 0; i < 20; ++i) drag({300, 320}, {i < 10 ? 600 : 0, 320});
        });
    }
    for (const std::string& kitchen : kitchens) print(kitchen);
    print(format("frame_cpu_ms_p99 %.2f", worst));
    print(format("frame_cpu_slowest %s", slowest));
    print(format("draw_calls_max %d", mostDrawCalls));
    print(format("draw_calls_busiest %s", busiest));
    session().end();
}

// Game time over processor time while the automatic player plays a last level, in the restaurant where that is lowest.
// Building the kitchen and the player's thinking are included.
void measureHeadless() {
    double lowest = std::numeric_limits<double>::max();
    for (const RestaurantEntry& restaurant : restaurantCatalog()) {
        const ShiftId id = lastLevelOf(restaurant);
        reachShift(id, true);
        double played = 0;
        const double taken = timeTaken(CLOCK_PROCESS_CPUTIME_ID, [&] {
            openShift(id.truck, id.level, id.shift);
            played = playOpenShift().seconds;
        });
        lowest = std::min(lowest, played * 1000 / taken);
    }
    print(format("headless_speedup %.0f", lowest));
}

void measureSceneBuilding() {
    drawForReal();
    double longest = 0;
    std::string slowest;
    const auto measure = [&](const std::string& scene, const std::function<void()>& open) {
        const double taken = timeTaken(CLOCK_MONOTONIC, [&] {
            open();
            drawForReal();
        });
        if (taken > longest) longest = taken, slowest = scene;
    };
    for (const RestaurantEntry& restaurant : restaurantCatalog()) {
        const ShiftId id = lastLevelOf(restaurant);
        reachShift(id, true);
        measure(format("map-%d", id.truck), [&] { openMap(id.truck); });
        measure(format("kitchen-%d", id.truck), [&] { openShift(id.truck, id.level, id.shift); });
    }
    print(format("scene_build_ms_max %.0f", longest));
    print(format("scene_build_slowest %s", slowest));
}

// Shifts and maps of all restaurants in turn, each really drawn. What is resident depends on the scene and on the
// scene before it, so the growth compares the peaks of two whole rounds of the catalog: the second, when every scene
// has followed the one it always follows, and the last. Each restaurant's map and shift go from the same randomness
// in every round, so that its shift ends the same way and shows the same art in both: a shift that ended otherwise
// could draw a page of art more.
void measureMemory() {
    const auto catalog = restaurantCatalog();
    std::vector<double> peaks;
    for (int played = 0; played < kAllShifts; ++played) {
        const ShiftId id = lastLevelOf(catalog[played % catalog.size()]);
        reachShift(id, true);
        seedRandom(session().settings().seed + static_cast<std::uint64_t>(id.truck));
        restartParticleRandomness();
        resetPeak();
        openMap(id.truck);
        drawForReal();
        openShift(id.truck, id.level, id.shift);
        drawForReal();
        playOpenShift();
        wait(2);
        drawForReal();
        peaks.push_back(statusMegabytes("VmHWM"));
    }
    const auto round = static_cast<std::ptrdiff_t>(catalog.size());
    const auto lastRound = peaks.begin() + (std::ssize(peaks) / round - 1) * round;
    const double early = *std::max_element(peaks.begin() + round, peaks.begin() + 2 * round);
    const double late = *std::max_element(lastRound, lastRound + round);
    print(format("rss_mb %.0f", *std::ranges::max_element(peaks)));
    print(format("rss_growth_percent %.1f", (late / early - 1) * 100));
    print(format("rss_end_mb %.0f", statusMegabytes("VmRSS")));
}

void measureStartUp() {
    session().start();
    print(format("startup_config_ms %.1f", timeTaken(CLOCK_MONOTONIC, InitDefaultConfiguration)));
}

struct Round {
    const char* name;
    void (*measure)();
};

// One after another, each in a new game, and each followed by its peak of resident memory. Named rounds run alone.
void bench(const Words& words) {
    const Round rounds[] = {{"frames", measureFrames},
                            {"headless", measureHeadless},
                            {"startup", measureStartUp},
                            {"scenes", measureSceneBuilding},
                            {"memory", measureMemory}};
    double highest = 0;
    for (const Round& round : rounds) {
        if (words.size() > 0 && std::ranges::find(words.all(), round.name) == words.all().end()) continue;
        const Outcome outcome = runApart(1, [&round](int) {
                                    Session game;
                                    if (round.measure != measureStartUp) launch();
                                    round.measure();
                                    print(format("peak_mb_%s %.0f", round.name, peakMegabytes()));
                                }).front();
        print(outcome.printed);
        if (outcome.status != 0) throw Exit{outcome.status};
        for (const std::string& line : outcome.printed) {
            if (line.starts_with("peak_mb_"))
                highest = std::max(highest, std::strtod(line.c_str() + line.find(' '), nullptr));
        }
    }
    print(format("peak_mb_max %.0f", highest));
}

const Commands kCommands{
    {"bench", "[ROUND...]", "prints measurements of speed and memory, of all rounds or those named", bench},
};

}  // namespace
}  // namespace playtest
