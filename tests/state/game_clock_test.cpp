// The game clock as the launched game keeps it, from one start to the next.
#include <gtest/gtest.h>

#include "engine/core/clock.h"
#include "engine/core/format.h"
#include "engine/io/store.h"
#include "engine/io/temp_folder.h"
#include "playtest/driver.h"
#include "playtest/script.h"
#include "playtest/session.h"
#include "state/timers.h"

using namespace engine;

namespace {

// A wall clock put forward while the game runs counts at once, as a quit and a start with the clock put forward would,
// also on a screen that shows no countdown, such as the title or a shift; the next start counts only the time that the
// game was closed, also when the game is killed a minute later.
TEST(GameClock, AWallClockPutForwardInPlayCountsOnceAndNotAgainAtTheNextStart) {
    constexpr double kPlayed = 60;
    constexpr Timestamp kClosed = 80;
    const struct {
        const char* place;
        bool killed;
    } kCases[] = {{"wait 1", false}, {"kitchen 1 3 1", false}, {"kitchen 1 3 1", true}};
    for (const auto& [place, killed] : kCases) {
        SCOPED_TRACE(format("%s%s", place, killed ? ", killed" : ""));
        const TempFolder folder;
        playtest::Options settings = playtest::options();
        settings.profile = folder / "profile";
        settings.services = folder / "services.db";
        settings.clock = fromLocalTime({.year = 2027, .month = 1, .day = 4, .hour = 10});
        Timestamp before = 0;
        {
            playtest::Session game(settings);
            playtest::play(format("launch\n %s", place));
            before = gameClock();
            playtest::wait(kPlayed);
            setClock(now() + kSecondsPerDay);
            playtest::wait(kPlayed);
            // Left a day ahead while the game is closed.
            settings.clock = now() + kClosed;
            // A kill keeps only what was saved.
            if (killed) store().abandon();
            game.end();
        }
        const playtest::Session game(settings);
        playtest::launch();
        const Timestamp counted = gameClock() - before;
        const Timestamp expected = static_cast<Timestamp>(2 * kPlayed) + kSecondsPerDay + kClosed;
        EXPECT_GE(counted, expected);
        EXPECT_LT(counted, expected + kSecondsPerMinute);
    }
}

}  // namespace
