// A new player's way through the whole first restaurant and on to the second, by taps alone.
#include <gtest/gtest.h>

#include "engine/core/clock.h"
#include "engine/core/format.h"
#include "engine/io/files.h"
#include "engine/io/store.h"
#include "engine/io/temp_folder.h"
#include "meta/map_state.h"
#include "playtest/driver.h"
#include "playtest/script.h"
#include "state/hint_gate.h"
#include "state/progress.h"
#include "support/process.h"
#include "worldmap/level_screen.h"

using engine::format;
using playtest::play;

namespace {

// Bounds both loops together, so a game that is stuck fails the test instead of running for ever.
constexpr int kMostTurns = 200;

// Does the one thing that the screen asks for.
void goOn() {
    // The order of the cases matters: a hint is followed before the screen under it is used, and a
    // popup that no case knows is closed with back. Only on the bare map is a level chosen.
    const std::string top = playtest::screens().back();
    if (top == "KQLoadingScreen") {
        play("wait 1");
    } else if (top == "T1_Donut") {
        play("autoplay\n wait 4\n press Next");
    } else if (isHintAvailable) {
        play("follow");
    } else if (top == "LevelStart") {
        play("press Play");
    } else if (top != "LevelScreenW1") {
        play("back");
    } else if (getLevelKeyAnim(1, StationBreak) == kKeyInBox) {
        // A key still in its box is fetched first, through the level after StationBreak; otherwise
        // WhichLevel is next.
        play(format("level %d", StationBreak + 1));
    } else {
        play(format("level %d", WhichLevel));
    }
    play("wait 4");
}

TEST(FirstRestaurant, IsFinishedByTapsAlone) {
    playtest::Session session;
    play("launch\n wait 1.5\n press Start");
    int turns = 0;
    while (getTruckStatus(2) != kTruckOpen && turns++ < kMostTurns) goOn();

    EXPECT_EQ(getTruckStatus(2), kTruckOpen) << "stuck on " << playtest::screens().back() << " at level " << WhichLevel;
    EXPECT_EQ(getTruckCollectedKeys(1), 10);
    EXPECT_EQ(engine::store().getInt("UIScreenHint1011"), 1);
    EXPECT_EQ(engine::store().getInt("UIScreenHint1012"), 1);

    while (playtest::screens().size() > 1 && turns++ < kMostTurns) goOn();
    play("wheel 568 320 -20\n press \"Next Restaurant\"\n until screens = LevelScreenW2 10");
    play("until screens = \"LevelScreenW2 KQMysteryBox\" 3\n wait 1\n back");
    // The first level of restaurant 2 is the eleventh of the game, after the ten of the first.
    play("wait 2\n level 1\n until texts = \"LEVEL 11-1\" 2");

    // A later start, in a new process, finds it all there and begins on the second restaurant's map.
    const playtest::Options settings = session.settings();
    // The session has to end before another process opens the same profile; its settings were
    // copied beforehand.
    session.end();
    const engine::TempFolder folder;
    engine::files::write(folder / "again.play",
                         "launch\n wait 1.5\n press Start\n until screens = LevelScreenW2 8\n"
                         " expect texts = 10/1510\n wait 3\n expect hint = none\n"
                         " map 1\n expect thumb 10 = finished\n expect thumb 11 = hidden\n");
    // Starts the game again on the same profile and services, with its clock ten minutes on.
    Process again({builtProgram("playtest"), "--profile=" + settings.profile, "--services=" + settings.services,
                   "--clock=" + std::to_string(engine::now() + 600), "script", folder / "again.play"});
    // The script's expectations are checked in the other process, so its exit code carries the
    // verdict and its output the reason.
    EXPECT_EQ(again.wait(), 0) << again.output();
}

}  // namespace
