// When each timed station's sound starts and ends, frame by frame in its own kitchen. Each station is started alone in
// its kitchen as a player would start it, and its sound must start and end at the moments of its run that its kitchen
// gives: a share of the run and some seconds more. A sound ends where the game stops it or where its file ends,
// whichever comes first, so a sound shorter than its time simply ends by itself.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "busiest_kitchen.h"
#include "catalog_trucks.h"
#include "engine/audio/audio.h"
#include "engine/core/format.h"
#include "playtest/driver.h"
#include "playtest/kitchens.h"
#include "restaurants/kit/kitchen.h"
#include "station_taps.h"

using namespace engine;

namespace {

// Measures each row of the table in a live kitchen and compares what was heard with what the row
// says. For every row of the kitchen under test, `play` opens the level, quiets it, starts the one
// station and notes, frame by frame, when it was busy and when its sound began or was stopped.
// `fault` then turns those frame numbers into seconds counted from the first busy frame and checks
// them against the row's two moments. The kitchen and the audio history are shared through the
// playtest driver, so the order inside `play` matters: rest, empty, bring food, clear the history,
// watch, and only then start.
constexpr double kFrame = 1.0 / 60;
// A frame either way of each moment.
constexpr double kSlack = 1.5 * kFrame;
// Past the end of the run, for a sound that lasts longer than it.
constexpr double kListenAfter = 4;

// A moment of a station's run: this share of its time and these seconds more.
struct Moment {
    // A fraction of the measured run, so the moment moves along when an upgrade or a table change
    // makes the station faster or slower. It may pass 1, as in 1.05, for a sound that outlasts the
    // run.
    float share = 0;
    // A fixed offset added after the share, whatever the length of the run. It may be negative: a
    // share of 1 with -0.2 is a fifth of a second before the station is done.
    float seconds = 0;

    // Seconds from the start of the run. With a share of 0.85 and 0.5 seconds, a run of 10 s gives
    // 10 * 0.85 + 0.5 = 9.0 s. An infinite `seconds` stays infinite for a run of any finite
    // length, which is why callers take the smaller of this and the end of the file.
    double of(double run) const { return run * share + seconds; }
};

// Both parts are zero, so this is the first busy frame however long the run lasts.
constexpr Moment kStart{};
// The whole run and nothing more: the first frame in which the station is no longer busy.
constexpr Moment kReady{.share = 1};
// Its kitchen never stops it, and it plays to its end.
constexpr Moment kNotStopped{.seconds = std::numeric_limits<float>::infinity()};

// A machine that fills its row by itself, started by emptying the row.
constexpr int kByItself = kNoStation;

// One expectation. A station may have several rows, since what it sounds like or when can depend
// on the source tapped: station 21 of kitchen 21 fries with one sound from source 17 and another
// from source 18. Each row gets a run of its own. The members are filled by position in the table,
// so their order here must match the rows.
struct TimedSound {
    // The kitchen's number, matched against the test's parameter to pick the rows that belong to
    // it.
    int truck;
    // The station whose busy time is the run. Both moments are counted from when this one turns
    // busy, even when the tap lands on another.
    int station;
    // What a player taps to start it: the station, or the source whose food it takes; or kByItself.
    int tapped;
    // Compared as a whole string with the names in the audio history, so case and spaces must
    // match exactly. It also gives the length of the file.
    const char* sound;
    // When the sound should begin. The file's natural end is reckoned from here too, so a wrong
    // value shifts the expected end of a short sound as well.
    Moment from;
    // Where the kitchen stops it.
    Moment to;
    // The taps that bring its food as far as `tapped`, each once the station of the next is ready for it.
    std::vector<int> before = {};
};

// clang-format off
const TimedSound kTimedSounds[] = {
    // Kitchen 1.
    {1, 9, 8, "DEEP FRY_TRUCK 1.mp3", kStart, kReady},
    {1, 4, kByItself, "DRINK POUR_TRUCK 1.mp3", kStart, kReady},
    // Kitchen 2.
    {2, 4, kByItself, "DRINK POUR_TRUCK 1.mp3", kStart, kReady},
    {2, 15, 13, "BBQ_TRUCK 2.mp3", kStart, kReady},
    {2, 8, kByItself, "OVEN RUN_TRUCK 2.mp3", kStart, kReady},
    {2, 25, 21, "IMPACK FRY_TRUCK 2.mp3", kStart, kReady},
    // Kitchen 3.
    {3, 17, kByItself, "DEEP FRY_TRUCK 1.mp3", kStart, kReady},
    {3, 7, 4, "OVEN RUN_TRUCK 2.mp3", kStart, kReady},
    {3, 24, 21, "IMPACK FRY_TRUCK 2.mp3", kStart, kReady},
    // Kitchen 4.
    {4, 4, kByItself, "DRINK POUR_TRUCK 1.mp3", kStart, kReady},
    {4, 11, 8, "PAN SOFT FRY_TRUCK 4.mp3", kStart, kReady},
    {4, 20, 17, "BBQ_TRUCK 2.mp3", kStart, kReady},
    // Kitchen 5.
    {5, 4, kByItself, "DRINK POUR_TRUCK 1.mp3", {.share = 0.1f}, kReady},
    {5, 9, 8, "PAN SOFT FRY_TRUCK 4.mp3", kStart, kReady},
    {5, 17, 13, "OVEN RUN_TRUCK 2.mp3", {.share = 0.05f}, kReady},
    // Kitchen 6.
    {6, 30, kByItself, "DRINK POUR_TRUCK 1.mp3", kStart, kReady},
    {6, 7, 4, "IMPACK FRY_TRUCK 2.mp3", kStart, kReady},
    {6, 26, 26, "OVEN RUN_TRUCK 2.mp3", kStart, kReady},
    {6, 17, 13, "BBQ_TRUCK 2.mp3", kStart, kReady},
    {6, 16, 16, "RICE BOIL_TRUCK 6.mp3", kStart, kReady},
    // Kitchen 7.
    {7, 4, 4, "MIXER RUN_TRUCK 7.mp3", kStart, kReady},
    {7, 11, 8, "PAN SOFT FRY_TRUCK 4.mp3", {.share = 0.05f}, kReady},
    {7, 20, 17, "BBQ_TRUCK 2.mp3", {.share = 0.05f}, kReady},
    {7, 26, kByItself, "CHOCOLATE BOIL_TRUCK 6.mp3", kStart, kReady},
    // Kitchen 8.
    {8, 4, kByItself, "DRINK POUR_TRUCK 1.mp3", kStart, kReady},
    {8, 8, 8, "ICE CREAM MACHINE_TRUCK 8.mp3", kStart, kReady},
    {8, 15, 12, "RICE BOIL_TRUCK 6.mp3", kStart, kReady},
    {8, 25, 21, "DEEP FRY_TRUCK 1.mp3", kStart, kReady},
    // Kitchen 9.
    {9, 4, 4, "OVEN RUN_TRUCK 2.mp3", kStart, kReady},
    {9, 26, 23, "PAN SOFT FRY_TRUCK 4.mp3", kStart, kReady},
    {9, 17, 14, "CHOCOLATE BOIL_TRUCK 6.mp3", kStart, kReady},
    {9, 8, kByItself, "DRINK POUR_TRUCK 1.mp3", kStart, kReady},
    {9, 9, kByItself, "DRINK POUR_TRUCK 1.mp3", kStart, kReady},
    {9, 10, kByItself, "DRINK POUR_TRUCK 1.mp3", kStart, kReady},
    // Kitchen 10.
    {10, 4, kByItself, "MIXER RUN_TRUCK 7.mp3", kStart, kReady},
    {10, 11, 8, "OVEN RUN_TRUCK 2.mp3", {.share = 0.05f}, kReady},
    {10, 20, 17, "PAN SOFT FRY_TRUCK 4.mp3", kStart, kReady},
    // Kitchen 11.
    {11, 4, 4, "MIXER RUN_TRUCK 7.mp3", kStart, {.share = 0.25f}},
    {11, 9, 9, "DEEP FRY_TRUCK 1.mp3", kStart, kReady},
    {11, 15, 23, "OVEN RUN_TRUCK 2.mp3", {.seconds = 0.15f}, kReady, {18}},
    // Kitchen 12.
    {12, 4, kByItself, "POPCORN MACHINE_TRUCK 20.mp3", kStart, kReady},
    {12, 9, 9, "RICE BOIL_TRUCK 6.mp3", kStart, kReady},
    {12, 19, 13, "DEEP FRY_TRUCK 1.mp3", kStart, kReady},
    {12, 19, 14, "DEEP FRY_TRUCK 1.mp3", kStart, kReady},
    // Kitchen 13.
    {13, 4, kByItself, "MIXER RUN_TRUCK 7.mp3", kStart, kReady},
    {13, 8, 8, "SOUP BOIL_TRUCK 13.mp3", kStart, kReady},
    {13, 16, 12, "CHOCOLATE BOIL_TRUCK 6.mp3", kStart, kReady},
    {13, 25, 23, "PAN SOFT FRY_TRUCK 4.mp3", kStart, kReady},
    {13, 28, 22, "RICE BOIL_TRUCK 6.mp3", kStart, kReady},
    // Kitchen 14.
    {14, 29, kByItself, "DRINK POUR_TRUCK 1.mp3", kStart, kReady},
    {14, 7, 4, "DEEP FRY_TRUCK 1.mp3", kStart, kReady},
    {14, 19, 13, "BBQ_TRUCK 2.mp3", kStart, kReady},
    {14, 18, 18, "CHOCOLATE BOIL_TRUCK 6.mp3", kStart, kReady},
    {14, 25, 25, "SOUP BOIL_TRUCK 13.mp3", kStart, kReady},
    // Kitchen 15.
    {15, 31, kByItself, "MIXER RUN_TRUCK 7.mp3", {.seconds = 0.5f}, {.share = 0.85f, .seconds = 0.5f}},
    {15, 22, 21, "TOASTER RUN_TRUCK 10.mp3", kStart, kReady},
    {15, 8, 4, "FIRE BBQ_TRUCK 20.mp3", kStart, kReady},
    // Kitchen 16.
    {16, 4, kByItself, "DRINK POUR_TRUCK 1.mp3", kStart, kReady},
    {16, 28, 28, "OVEN RUN_TRUCK 2.mp3", {.share = 0.05f}, kReady},
    {16, 11, 8, "TOASTER RUN_TRUCK 10.mp3", {.share = 0.1f}, kReady},
    {16, 22, 17, "IMPACK FRY_TRUCK 2.mp3", kStart, kReady},
    {16, 21, 21, "DEEP FRY_TRUCK 1.mp3", kStart, kReady},
    // Kitchen 17.
    {17, 26, kByItself, "MIXER RUN_TRUCK 7.mp3", kStart, kReady},
    {17, 22, 22, "LEFT OVEN RUN_TRUCK 17.mp3", {.share = 0.05f}, kReady},
    {17, 9, 4, "OVEN RUN_TRUCK 2.mp3", kStart, kReady},
    {17, 18, 18, "IMPACK FRY_TRUCK 2.mp3", {.share = 0.05f}, kReady},
    // Kitchen 18.
    {18, 17, 14, "PAN SOFT FRY_TRUCK 4.mp3", kStart, kReady},
    {18, 8, 4, "PAN SOFT FRY_TRUCK 4.mp3", kStart, kReady},
    {18, 27, kByItself, "DRINK POUR_TRUCK 1.mp3", {.share = 0.1f, .seconds = 1.8f}, {.share = 0.55f, .seconds = 1.8f}},
    // Kitchen 19.
    {19, 4, kByItself, "DRINK POUR_TRUCK 1.mp3", {.seconds = 0.2f}, {.share = 1, .seconds = 0.2f}},
    {19, 28, 28, "PAN CAKE FRY_TRUCK 20.mp3", {.share = 0.15f}, {.share = 1.15f}},
    {19, 22, 19, "PAN SOFT FRY_TRUCK 4.mp3", kStart, kReady},
    {19, 17, 17, "FIRE BBQ_TRUCK 20.mp3", kStart, kReady},
    {19, 18, 18, "RICE BOIL_TRUCK 6.mp3", kStart, kReady},
    // Kitchen 20.
    {20, 4, kByItself, "MIXER RUN_TRUCK 7.mp3", kStart, kReady},
    {20, 8, 8, "OVEN RUN_TRUCK 2.mp3", kStart, kReady},
    {20, 14, 12, "FIRE BBQ_TRUCK 20.mp3", kStart, kReady},
    {20, 14, 13, "FIRE BBQ_TRUCK 20.mp3", kStart, kReady},
    {20, 25, 21, "RICE BOIL_TRUCK 6.mp3", {.share = 0.05f}, {.share = 1.05f}},
    // Kitchen 21.
    {21, 4, kByItself, "DRINK POUR_TRUCK 1.mp3", kStart, kReady},
    {21, 11, 8, "RICE BOIL_TRUCK 6.mp3", {.share = 0.05f}, {.share = 1.05f}},
    {21, 21, 17, "DEEP FRY_TRUCK 1.mp3", kStart, kReady},
    {21, 21, 18, "PAN SOFT FRY_TRUCK 4.mp3", {.seconds = 0.1f}, {.share = 0.99f, .seconds = 0.1f}},
    // Kitchen 22.
    {22, 12, 12, "SOUP BOIL_TRUCK 13.mp3", kStart, kReady},
    {22, 26, 26, "DEEP FRY_TRUCK 1.mp3", kStart, kReady},
    {22, 16, 16, "PAN SOFT FRY_TRUCK 4.mp3", kStart, kReady},
    {22, 20, 20, "CHOCOLATE BOIL_TRUCK 6.mp3", kStart, kReady},
    {22, 4, 11, "OVEN RUN_TRUCK 2.mp3", kStart, kReady},
    {22, 10, 10, "RICE BOIL_TRUCK 6.mp3", kStart, kReady},
    {22, 31, kByItself, "MIXER RUN_TRUCK 7.mp3", kStart, kReady},
    // Kitchen 23.
    {23, 7, 4, "PAN SOFT FRY_TRUCK 4.mp3", kStart, kReady},
    {23, 16, 12, "OVEN RUN_TRUCK 2.mp3", kStart, kReady},
    {23, 28, 28, "MIXER RUN_TRUCK 7.mp3", kStart, kReady},
    {23, 22, kByItself, "DRINK POUR_TRUCK 1.mp3", {.seconds = 0.2f}, {.share = 1, .seconds = -0.2f}},
    // Kitchen 24.
    {24, 16, 13, "DEEP FRY_TRUCK 1.mp3", kStart, kReady},
    {24, 7, 4, "DEEP FRY_TRUCK 1.mp3", kStart, kReady},
    {24, 28, kByItself, "FIRE BBQ_TRUCK 20.mp3", kStart, kReady},
    {24, 29, kByItself, "FIRE BBQ_TRUCK 20.mp3", kStart, kReady},
    {24, 30, kByItself, "FIRE BBQ_TRUCK 20.mp3", kStart, kReady},
    {24, 22, kByItself, "DRINK POUR_TRUCK 1.mp3", {.share = 0.15f}, {.share = 0.95f}},
    {24, 23, kByItself, "DRINK POUR_TRUCK 1.mp3", {.share = 0.15f}, {.share = 0.95f}},
    {24, 24, kByItself, "DRINK POUR_TRUCK 1.mp3", {.share = 0.15f}, {.share = 0.95f}},
    // Kitchen 25.
    {25, 4, 4, "SOUP BOIL_TRUCK 13.mp3", kStart, kReady},
    {25, 8, 8, "TOASTER RUN_TRUCK 10.mp3", kStart, kReady},
    {25, 16, 12, "FIRE BBQ_TRUCK 20.mp3", kStart, kReady},
    {25, 24, 22, "OVEN RUN_TRUCK 2.mp3", kStart, kReady},
    {25, 24, 23, "OVEN RUN_TRUCK 2.mp3", kStart, kReady},
    // Kitchen 26.
    {26, 5, 4, "OVEN RUN_TRUCK 2.mp3", kStart, kReady},
    {26, 29, 26, "FIRE BBQ_TRUCK 20.mp3", kStart, kReady},
    {26, 20, 18, "IMPACK FRY_TRUCK 2.mp3", kStart, kReady},
    {26, 14, 14, "OVEN RUN_TRUCK 2.mp3", kStart, kReady},
    {26, 10, kByItself, "DRINK POUR_TRUCK 1.mp3", {.seconds = 0.2f}, {.share = 1, .seconds = -0.2f}},
    // Kitchen 27.
    {27, 4, kByItself, "DRINK POUR_TRUCK 1.mp3", {.seconds = 0.2f}, {.share = 1, .seconds = -0.2f}},
    {27, 26, 23, "TOASTER RUN_TRUCK 10.mp3", {.share = 0.3f}, kReady},
    {27, 17, 12, "IMPACK FRY_TRUCK 2.mp3", kStart, kReady},
    // Kitchen 28.
    {28, 24, 24, "DEEP FRY_TRUCK 1.mp3", kStart, kReady},
    {28, 6, 6, "IMPACK FRY_TRUCK 2.mp3", kStart, kReady},
    {28, 29, kByItself, "DRINK POUR_TRUCK 1.mp3", kStart, kReady},
    {28, 15, 10, "egg fry_mumbai truck.mp3", {.share = 0.07f}, kReady},
    {28, 14, 14, "CHOCOLATE BOIL_TRUCK 6.mp3", kStart, kReady},
    // Kitchen 29.
    {29, 27, 24, "FIRE BBQ_TRUCK 20.mp3", kStart, kReady},
    {29, 18, 14, "FIRE BBQ_TRUCK 20.mp3", kStart, kReady},
    // The toaster is free as its toast pops, a tenth of a second before the bell, and hums on until the bell.
    {29, 8, 8, "TOASTER RUN_TRUCK 10.mp3", kStart, {.share = 1, .seconds = 0.1f}},
    {29, 4, kByItself, "DRINK POUR_TRUCK 1.mp3", {.seconds = 0.2f}, {.share = 1, .seconds = 0.2f}},
    // Kitchen 30.
    {30, 24, kByItself, "DRINK POUR_TRUCK 1.mp3", {.share = 0.49f}, kReady},
    {30, 28, 28, "OVEN RUN_TRUCK 2.mp3", kStart, kReady},
    {30, 20, 17, "BBQ_TRUCK 2.mp3", kStart, kNotStopped},
    {30, 11, 5, "FIRE BBQ_TRUCK 20.mp3", kStart, kReady},
    {30, 8, 4, "FIRE BBQ_TRUCK 20.mp3", kStart, kReady},
    // Kitchen 31.
    {31, 4, kByItself, "MIXER RUN_TRUCK 7.mp3", kStart, kReady},
    {31, 11, 10, "PAN SOFT FRY_TRUCK 4.mp3", kStart, kReady},
    {31, 23, 19, "FIRE BBQ_TRUCK 20.mp3", kStart, kReady},
    {31, 25, 21, "PAN SOFT FRY_TRUCK 4.mp3", kStart, kReady},
    {31, 26, 22, "FIRE BBQ_TRUCK 20.mp3", kStart, kReady},
    {31, 24, 20, "SOUP BOIL_TRUCK 13.mp3", {.share = 0.05f}, {.share = 1.05f}},
    // Kitchen 32.
    {32, 4, kByItself, "DRINK POUR_TRUCK 1.mp3", {.seconds = 0.2f}, {.share = 1, .seconds = -0.2f}},
    {32, 12, 12, "CHOCOLATE BOIL_TRUCK 6.mp3", kStart, kReady},
    {32, 8, 8, "OVEN RUN_TRUCK 2.mp3", kStart, kReady},
    {32, 28, 26, "RICE BOIL_TRUCK 6.mp3", kStart, kReady},
    {32, 20, 17, "DEEP FRY_TRUCK 1.mp3", kStart, kReady},
    // Kitchen 33.
    {33, 32, kByItself, "DRINK POUR_TRUCK 1.mp3", {.seconds = 1.8f}, {.share = 1, .seconds = -0.2f}},
    {33, 17, 13, "SOUP BOIL_TRUCK 13.mp3", {.share = 0.05f}, {.share = 1.05f}},
    {33, 16, 15, "PAN SOFT FRY_TRUCK 4.mp3", kStart, kReady},
    {33, 7, 4, "DEEP FRY_TRUCK 1.mp3", kStart, kReady},
    {33, 27, 26, "OVEN RUN_TRUCK 2.mp3", kStart, kReady},
    // Kitchen 34.
    {34, 30, 30, "DRINK POUR_TRUCK 1.mp3", {.seconds = 0.2f}, {.share = 1, .seconds = 0.2f}},
    {34, 15, 9, "SOUP BOIL_TRUCK 13.mp3", kStart, kReady},
    {34, 13, 12, "OVEN RUN_TRUCK 2.mp3", kStart, kReady},
    {34, 4, kByItself, "OVEN RUN_TRUCK 2.mp3", kStart, kReady},
    {34, 24, 21, "DEEP FRY_TRUCK 1.mp3", kStart, kReady},
    // Kitchen 35.
    {35, 30, 30, "OVEN RUN_TRUCK 2.mp3", kStart, kReady},
    {35, 26, kByItself, "SOUP BOIL_TRUCK 13.mp3", kStart, kReady},
    {35, 20, 17, "PAN SOFT FRY_TRUCK 4.mp3", kStart, kReady},
    {35, 11, 4, "FIRE BBQ_TRUCK 20.mp3", {.share = 0.07f}, kReady},
    {35, 5, 5, "RICE BOIL_TRUCK 6.mp3", kStart, kReady},
    // Kitchen 36.
    {36, 4, kByItself, "DRINK POUR_TRUCK 1.mp3", kStart, kReady},
    {36, 8, 12, "DEEP FRY_TRUCK 1.mp3", kStart, kReady},
    {36, 19, 19, "FIRE BBQ_TRUCK 20.mp3", kStart, kReady},
    {36, 26, 25, "LEFT OVEN RUN_TRUCK 17.mp3", kStart, kReady},
    // Kitchen 37.
    {37, 30, 30, "LEFT OVEN RUN_TRUCK 17.mp3", kStart, kReady},
    {37, 4, kByItself, "DRINK POUR_TRUCK 1.mp3", kStart, kReady},
    {37, 13, 8, "PAN SOFT FRY_TRUCK 4.mp3", {.share = 0.07f}, kReady},
    {37, 12, 12, "meat cut_truck 46.mp3", kStart, kReady},
    {37, 24, 19, "TOASTER RUN_TRUCK 10.mp3", {.share = 0.07f}, kReady},
    {37, 23, 23, "CHOCOLATE BOIL_TRUCK 6.mp3", kStart, kReady},
    // Kitchen 38.
    {38, 4, kByItself, "DRINK POUR_TRUCK 1.mp3", kStart, kReady},
    {38, 8, 8, "LEFT OVEN RUN_TRUCK 17.mp3", kStart, kReady},
    {38, 15, 15, "RICE BOIL_TRUCK 6.mp3", kStart, kReady},
    {38, 17, 17, "PAN SOFT FRY_TRUCK 4.mp3", {.share = 0.07f}, kReady},
    {38, 13, 12, "FIRE BBQ_TRUCK 20.mp3", {.share = 0.07f}, kReady},
    {38, 21, 31, "DEEP FRY_TRUCK 1.mp3", kStart, kReady},
    {38, 21, 23, "DEEP FRY_TRUCK 1.mp3", kStart, kReady},
    {38, 21, 27, "DEEP FRY_TRUCK 1.mp3", kStart, kReady},
    // Kitchen 39.
    {39, 10, kByItself, "DRINK POUR_TRUCK 1.mp3", kStart, kReady},
    {39, 4, 4, "DEEP FRY_TRUCK 1.mp3", kStart, kReady},
    {39, 16, 14, "FIRE BBQ_TRUCK 20.mp3", kStart, kReady},
    // Kitchen 40.
    {40, 13, 12, "IMPACK FRY_TRUCK 2.mp3", kStart, kReady},
    {40, 20, 19, "FIRE BBQ_TRUCK 20.mp3", kStart, kReady},
    // The stock pours into the pot for a fixed time, and the soup boils in it afterwards.
    {40, 8, 7, "DRINK POUR_TRUCK 1.mp3", {.seconds = 0.5f}, {.seconds = 1.5f}, {6, 4, 5}},
    {40, 8, 8, "SOUP BOIL_TRUCK 13.mp3", kStart, kReady, {6, 4, 5, 7}},
    {40, 31, kByItself, "DRINK POUR_TRUCK 1.mp3", {.seconds = 0.2f}, {.share = 1, .seconds = 0.2f}},
    // Kitchen 41.
    {41, 24, 24, "SOUP BOIL_TRUCK 13.mp3", {.share = 0.07f}, kReady},
    {41, 21, 21, "FIRE BBQ_TRUCK 20.mp3", kStart, kReady},
    {41, 20, 20, "FIRE BBQ_TRUCK 20.mp3", kStart, kReady},
    {41, 13, 13, "LEFT OVEN RUN_TRUCK 17.mp3", kStart, kReady},
    {41, 14, 14, "RICE BOIL_TRUCK 6.mp3", {.share = 0.07f}, kReady},
    {41, 5, 4, "MIXER RUN_TRUCK 7.mp3", kStart, kReady},
    // Kitchen 42.
    {42, 6, 4, "SOUP BOIL_TRUCK 13.mp3", {.share = 0.07f}, kReady},
    {42, 15, 16, "FIRE BBQ_TRUCK 20.mp3", kStart, kReady},
    {42, 25, 24, "OVEN RUN_TRUCK 2.mp3", kStart, kReady, {23}},
    {42, 29, kByItself, "DRINK POUR_TRUCK 1.mp3", kStart, kReady},
    // Kitchen 43.
    {43, 7, 4, "SOUP BOIL_TRUCK 13.mp3", {.share = 0.07f}, kReady},
    {43, 13, 13, "PAN SOFT FRY_TRUCK 4.mp3", {.share = 0.1f}, kReady},
    {43, 14, 14, "PAN SOFT FRY_TRUCK 4.mp3", kStart, kReady},
    {43, 21, 21, "CAKE CUT_W6_T22.mp3", kStart, kReady},
    {43, 25, kByItself, "DRINK POUR_TRUCK 1.mp3", kStart, kReady},
    // Kitchen 44.
    {44, 19, 16, "OVEN RUN_TRUCK 2.mp3", {.share = 0.2f}, kReady},
    {44, 10, 4, "IMPACK FRY_TRUCK 2.mp3", kStart, kReady},
    {44, 7, 7, "TOASTER RUN_TRUCK 10.mp3", kStart, kReady},
    {44, 5, 5, "SOUP BOIL_TRUCK 13.mp3", kStart, kReady},
    {44, 25, kByItself, "MIXER RUN_TRUCK 7.mp3", kStart, kNotStopped},
    // Kitchen 45.
    {45, 16, 16, "LEFT OVEN RUN_TRUCK 17.mp3", kStart, kReady},
    {45, 18, 18, "LEFT OVEN RUN_TRUCK 17.mp3", kStart, kReady},
    {45, 20, 20, "LEFT OVEN RUN_TRUCK 17.mp3", kStart, kReady},
    {45, 9, 4, "DEEP FRY_TRUCK 1.mp3", kStart, kReady},
    {45, 39, 39, "TOASTER RUN_TRUCK 10.mp3", kStart, kNotStopped},
    {45, 28, kByItself, "MIXER RUN_TRUCK 7.mp3", kStart, kReady},
    {45, 30, kByItself, "MIXER RUN_TRUCK 7.mp3", kStart, kReady},
    {45, 32, kByItself, "MIXER RUN_TRUCK 7.mp3", kStart, kReady},
    {45, 38, 39, "OVEN RUN_TRUCK 2.mp3", kStart, {.share = 0.8f}, {39}},
    // Kitchen 46.
    {46, 10, 11, "FIRE BBQ_TRUCK 20.mp3", kStart, kReady, {8, 9, 13}},
    {46, 20, 20, "ICE CREAM MACHINE_TRUCK 8.mp3", kStart, kReady},
    {46, 9, 8, "RICE BOIL_TRUCK 6.mp3", kStart, kReady},
    {46, 4, kByItself, "DRINK POUR_TRUCK 1.mp3", {.share = 0.1f}, {.share = 0.8f}},
    {46, 30, 27, "OVEN RUN_TRUCK 2.mp3", kStart, kReady},
    // The event kitchen.
    {kEventTruck, 29, kByItself, "DRINK POUR_TRUCK 1.mp3", {.share = 0.1f}, kReady},
    {kEventTruck, 7, 4, "FIRE BBQ_TRUCK 20.mp3", kStart, kReady},
    {kEventTruck, 19, 13, "TOASTER RUN_TRUCK 10.mp3", kStart, kReady},
    {kEventTruck, 18, 18, "CHOCOLATE BOIL_TRUCK 6.mp3", kStart, kReady},
    {kEventTruck, 25, 25, "TOASTER RUN_TRUCK 10.mp3", kStart, kReady},
};
// clang-format on

// What one run of a station sounded, by frames from the start of the watch.
struct Run {
    // Frames are numbered from 1, because the counter goes up before anything is noted. Empty if
    // the station was not seen busy during the watch.
    std::optional<int> busy;  // The first frame the station is busy,
    // Set once and then left alone, so a machine that starts again by itself does not stretch or
    // replace the first run.
    std::optional<int> idle;  // and the first after that it is not.
    // Every frame in which the sound began, in rising order. Two beginnings in one frame make one
    // entry. Sounds of the same name from other stations land here too, which is why the kitchen
    // has to be quiet first.
    std::vector<int> starts;
    // Every frame in which the sound was reported stopped, in rising order. A sound that plays out
    // to the end of its file may leave this empty, and `fault` then goes by the file's length.
    std::vector<int> stops;
};

// True when no machine or cooker is busy. It takes no arguments so that it can be handed to
// `waitUntil` as it is, and it asks for a new description of the kitchen at each call.
bool stationsRest() {
    // Groups of other kinds are passed over, so a busy slot among them does not hold up the wait.
    // `bringFood` therefore checks the timed station itself as well.
    return std::ranges::all_of(playtest::kitchen().describe(), [](const GroupPlan& group) {
        return (group.kind != StationKind::Machine && group.kind != StationKind::Cooker) ||
               std::ranges::none_of(group.slots, &SlotPlan::busy);
    });
}

// Clears the filled slots of one group, which lets the machine that feeds it start again. `group`
// is the identity of a group, not of a station.
void empty(const KitchenPlan& plan, int group) {
    Kitchen& kitchen = playtest::kitchen();
    const auto found = std::ranges::find(plan, group, &GroupPlan::identity);
    // A route may lead to something that is not a group of this plan; there is nothing to empty
    // then.
    if (found == plan.end()) return;
    for (const SlotPlan& slot : found->slots) {
        // The plan is only a description, so the change is made on the live station with the same
        // identity. Whether a slot is filled is read from the plan, which must therefore be
        // recent.
        if (slot.filled) kitchen.resetItem(*kitchen.station(slot.identity));
    }
}

// Every cooker is emptied, so that food from a source goes to the first of its row.
void emptyCookers() {
    // `play` calls this once the kitchen is at rest, so no cooker is in the middle of a run when
    // its food is taken away.
    Kitchen& kitchen = playtest::kitchen();
    for (const GroupPlan& group : kitchen.describe()) {
        if (group.kind != StationKind::Cooker) continue;
        for (const SlotPlan& slot : group.slots) {
            // Any one of the three flags is enough, so food that is done or burnt goes as well as
            // food marked as filled.
            if (slot.filled || slot.ready || slot.burnt) kitchen.resetItem(*kitchen.station(slot.identity));
        }
    }
}

// Brings the food as far as the tap that starts the station: each tap once the kitchen is at rest again.
void bringFood(const TimedSound& timed, float seconds) {
    // The timed station is asked about separately because it may be of a kind that `stationsRest`
    // passes over. Without this, the next tap could come while it is still working on the last
    // ingredient.
    const auto rests = [&timed] {
        return stationsRest() && !slotOf(playtest::kitchen().describe(), timed.station).busy;
    };
    // Does nothing for the rows that list no earlier taps. For station 8 of kitchen 40 with {6, 4,
    // 5, 7}, it taps those four in that order and waits after each; `play` then taps 8 itself, so
    // the stock's pouring is over before the watch begins.
    for (const int tapped : timed.before) {
        // The kitchen is described anew for each tap, since the tap before it may have changed
        // what can be tapped.
        tapSlot(playtest::kitchen().describe(), tapped);
        // The wait may last the station's own cooking time and 4 seconds more. Past that the row
        // is given up with an exception, rather than measured in a kitchen that is still working.
        if (!playtest::waitUntil(rests, seconds + kListenAfter))
            throw playtest::Failure(format("the kitchen never came to rest after station %d", tapped));
    }
}

// Starts the station in a kitchen where nothing else runs, and follows it until well after its run.
Run play(const TimedSound& timed) {
    // Each row opens the level again, so nothing left over from the row before it can sound in
    // this one.
    playtest::openLastLevelFullyUpgraded(timed.truck);
    Kitchen& kitchen = playtest::kitchen();
    // Machines may be at work as the level opens. They have to finish first, or their sounds,
    // which can have the same name, would be taken for the timed station's.
    if (!playtest::waitUntil(stationsRest, 30)) throw playtest::Failure("the kitchen never came to rest");
    emptyCookers();
    // Emptying can set things going again. The short pause gives them time to show as busy, so
    // that the second wait does not pass too early.
    playtest::wait(0.3);
    if (!playtest::waitUntil(stationsRest, 30)) throw playtest::Failure("the kitchen never came to rest");
    // Kept as a copy, because `groupOf` returns a reference into the plan it is given and that
    // plan is not held here. Only its cooking time and its routes are used later, not the state of
    // its slots.
    const GroupPlan group = groupOf(kitchen.describe(), timed.station);
    bringFood(timed, group.cookSeconds);
    // Taken after the food has been brought, so that the filled slots and tap points used to start
    // the station are those of this moment.
    const KitchenPlan plan = kitchen.describe();
    const Station* station = kitchen.station(timed.station);
    const std::string sound = timed.sound;
    Run run;
    int frame = 0;
    // Drops whatever sounded during the preparations, which would otherwise be counted in frame 1.
    audio::clearHistory();
    // The watch is set before the station is started, so that the first busy frame and a sound
    // begun by the tap itself are both caught. The callback refers to locals of this function and
    // must not outlive it.
    playtest::watchFrames([&] {
        ++frame;
        if (std::ranges::count(audio::history(), sound) > 0) run.starts.push_back(frame);
        if (std::ranges::count(audio::stopped(), sound) > 0) run.stops.push_back(frame);
        // Emptied in every frame, so that a sound in the history counts for one frame and not for
        // all the frames after it.
        audio::clearHistory();
        const bool busy = station->getIsBusy();
        if (busy && !run.busy) run.busy = frame;
        // Looked for only once the station has been busy; otherwise the idle frames before the
        // start would count as its end.
        if (!busy && run.busy && !run.idle) run.idle = frame;
    });
    if (timed.tapped == kByItself) {
        // Emptying the groups that the machine fills is what starts it. A machine may fill further
        // groups through its other routes, and those are emptied too.
        if (group.gives) empty(plan, group.gives->onto);
        for (const Route& more : group.alsoGives) empty(plan, more.onto);
    } else {
        // Throws if the station does not exist or has no tap point, so a wrong number in the table
        // shows up as a failure and not as silence.
        tapSlot(plan, timed.tapped);
    }
    const double length = audio::length(timed.sound);
    // Listens to the earlier of the kitchen's stop and the end of the file, and 4 s more. With 5 s
    // of cooking and a 20 s sound from the start, that is min(5, 20) + 4 = 9 s. A sound that is
    // not stopped has an infinite first value, so its file decides. The run has to end within this
    // time too, or `idle` stays empty.
    playtest::wait(std::min(timed.to.of(group.cookSeconds), timed.from.of(group.cookSeconds) + length) + kListenAfter);
    // Takes the callback away before `run`, `frame` and the other locals it refers to go out of
    // scope.
    playtest::watchFrames(nullptr);
    return run;
}

// "" when the sound started and ended on time.
std::string fault(const TimedSound& timed, const Run& run) {
    // Both ends are needed to know the run's length, so a station that never started and one still
    // busy when the watch ended are reported alike.
    if (!run.busy || !run.idle) return "the station did not run";
    // The run as it was measured, not the time in the plan. Busy from frame 10 and idle from frame
    // 310 is 300 frames, or 5 s.
    const double seconds = (*run.idle - *run.busy) * kFrame;
    // A sound may be noticed one frame before its station shows as busy, so that frame is allowed.
    // With the station busy from frame 10, a start in frame 9 is taken and one in frame 3 is
    // ignored.
    const auto start = std::ranges::find_if(run.starts, [&](int frame) { return frame >= *run.busy - 1; });
    if (start == run.starts.end()) return "the sound never started";
    const double started = (*start - *run.busy) * kFrame;
    const double length = audio::length(timed.sound);
    // Only a stop after the chosen start can end it. One in the same frame or earlier belongs to a
    // sound that was playing before.
    const auto stop = std::ranges::find_if(run.stops, [&](int frame) { return frame > *start; });
    // Without a stop the sound lasts as long as its file. With one, the file's end still sets the
    // limit, since a stop may be reported after the sound has run out.
    const double ended =
        std::min(stop == run.stops.end() ? started + length : (*stop - *run.busy) * kFrame, started + length);
    const double wantedStart = timed.from.of(seconds);
    // The same rule as for the measured end. For a run of 5 s, a start at 0.2 s and a stop 0.2 s
    // before the end, a 10 s file should end at 4.8 s, but a 3 s file at 3.2 s.
    const double wantedEnd = std::min(timed.to.of(seconds), wantedStart + length);
    // Start and end must each be within 1.5 frames, or 0.025 s. One frame of difference passes,
    // with half a frame to spare for rounding; two frames, about 0.033 s, do not.
    if (std::abs(started - wantedStart) <= kSlack && std::abs(ended - wantedEnd) <= kSlack) return "";
    return format("over a run of %.2f s it sounded from %.2f s to %.2f s, where its kitchen says %.2f s to %.2f s",
                  seconds, started, ended, wantedStart, wantedEnd);
}

using TimedSounds = BusiestKitchen;

// Runs once for each kitchen. A row that is off is reported and the next one still runs, but an
// exception from `play` ends the test for that kitchen, leaving its later rows untried.
TEST_P(TimedSounds, EachStationsSoundStartsAndEndsAtItsKitchensMoments) {
    int timed = 0;
    for (const TimedSound& row : kTimedSounds) {
        if (row.truck != GetParam()) continue;
        ++timed;
        // Compared with an empty string so that a failure prints the measured and expected times.
        EXPECT_EQ(fault(row, play(row)), "") << "station " << row.station << ", " << row.sound;
    }
    // A kitchen with no rows would otherwise pass without testing anything. One added to
    // `everyKitchen` needs at least one row in the table.
    EXPECT_GT(timed, 0) << "no station of this kitchen is timed";
}

// The parameter's number goes into the test's name, as in r12 for kitchen 12, so that one kitchen
// can be run alone with a filter. GoogleTest requires these names to be unique.
INSTANTIATE_TEST_SUITE_P(Kitchens, TimedSounds, testing::ValuesIn(everyKitchen()),
                         [](const testing::TestParamInfo<int>& info) { return "r" + std::to_string(info.param); });

}  // namespace
