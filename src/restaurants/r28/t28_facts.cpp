// What the game knows of the restaurant before its tables are read.
#include "restaurants/r28/t28_cfg.h"

namespace r28 {
namespace {

// The map's road in assets/maps runs through the same slots.
// clang-format off
constexpr engine::Vec2 kSlots[] = {
    {274, 316}, {397, 252}, {523, 188}, {657, 119}, {807, 107}, {952, 151}, {1079, 220}, {1233, 225}, {1395, 227},
    {1544, 228}, {1702, 214}, {1852, 173}, {2020, 184}, {2170, 243}, {2305, 329}, {2450, 369}, {2586, 434},
    {2738, 431}, {2875, 352}, {3012, 271}, {3171, 222}, {3321, 258}, {3469, 338}, {3612, 415}, {3743, 484},
    {3889, 497}, {4034, 496}, {4180, 497}, {4331, 460}, {4473, 361}, {4589, 236},
};
// clang-format on

constexpr WorldMapLayout kMap{.worldNumber = kTruck,
                              .slots = kSlots,
                              .upgradeButtonPos = {1161, 502},
                              .previousButtonPos = {417, 296},
                              .nextButtonPos = {4669, 198},
                              .sightPos = {800, 252}};

}  // namespace

constexpr RestaurantFacts kFacts{
    .truck = kTruck,
    .levels = 30,
    .name = phrase("Dhuleti"),
    .packMegabytes = 4.2f,
    .welcome = phrase("Welcome Chef! Let's make Thepla."),
    .cloud = {.items = 17, .recipes = 13},
    .map = &kMap,
};

}  // namespace r28
