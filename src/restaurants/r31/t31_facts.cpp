// What the game knows of the restaurant before its tables are read.
#include "restaurants/r31/t31_cfg.h"

namespace r31 {
namespace {

// The map's road in assets/maps runs through the same slots.
// clang-format off
constexpr engine::Vec2 kSlots[] = {
    {545, 156}, {680, 219}, {820, 283}, {960, 345}, {1108, 412}, {1263, 475}, {1398, 408}, {1518, 308}, {1642, 207},
    {1796, 228}, {1948, 300}, {2089, 364}, {2227, 428}, {2370, 491}, {2524, 491}, {2675, 432}, {2798, 347},
    {2929, 250}, {3052, 160}, {3193, 117}, {3333, 184}, {3471, 254}, {3602, 314}, {3752, 368}, {3905, 379},
    {4053, 379}, {4205, 381}, {4363, 381}, {4527, 431}, {4707, 471}, {4850, 475},
};
// clang-format on

constexpr WorldMapLayout kMap{.worldNumber = kTruck,
                              .slots = kSlots,
                              .upgradeButtonPos = {915, 510},
                              .previousButtonPos = {270, 223},
                              .nextButtonPos = {4583, 109},
                              .sightPos = {729, 360}};

}  // namespace

constexpr RestaurantFacts kFacts{
    .truck = kTruck,
    .levels = 30,
    .name = phrase("Golden Corn"),
    .packMegabytes = 4.3f,
    .welcome = phrase("Welcome Chef! Let's make Golden Corn."),
    .cloud = {.items = 17, .recipes = 23},
    .map = &kMap,
};

}  // namespace r31
