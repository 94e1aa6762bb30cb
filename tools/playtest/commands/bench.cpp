// Measurements of speed, one "name value" a line. They mean most in a release build on an idle machine.
#include <algorithm>
#include <ctime>
#include <limits>

#include "engine/core/format.h"
#include "foundation/progress.h"
#include "foundation/registry.h"
#include "playtest/autoplay/trial.h"
#include "playtest/driver.h"
#include "playtest/kitchens.h"
#include "playtest/registry.h"
#include "playtest/session.h"

namespace playtest {
namespace {

double processorSeconds() {
    return static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

// Game time over processor time while the automatic player plays a last level, in the restaurant where that is lowest.
// Building the kitchen and the player's thinking are included.
double headlessSpeedup() {
    double lowest = std::numeric_limits<double>::max();
    for (const RestaurantEntry& restaurant : restaurantCatalog()) {
        const ShiftId id{restaurant.truck, shippedLevelCount(restaurant.truck), 1};
        reachShift(id, true);
        const double start = processorSeconds();
        openShift(id.truck, id.level, id.shift);
        const double played = Player(tacticsToTry().front()).playShift().seconds;
        lowest = std::min(lowest, played / (processorSeconds() - start));
    }
    return lowest;
}

void bench(const Words&) {
    Session game;
    launch();
    print(engine::format("headless_speedup %.0f", headlessSpeedup()));
}

const Commands kCommands{
    {"bench", "", "prints measurements of speed", bench},
};

}  // namespace
}  // namespace playtest
