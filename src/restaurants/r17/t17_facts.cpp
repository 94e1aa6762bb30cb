// What the game knows of the restaurant before its tables are read.
#include "restaurants/r17/t17_cfg.h"

namespace r17 {
namespace {

// The map's road in assets/maps runs through the same slots.
// clang-format off
constexpr engine::Vec2 kSlots[] = {
    {585, 142}, {733, 107}, {908, 88}, {1089, 103}, {1245, 141}, {1399, 201}, {1541, 267}, {1675, 325}, {1819, 389},
    {1970, 458}, {2115, 502}, {2259, 480}, {2394, 387}, {2525, 292}, {2662, 194}, {2835, 180}, {2983, 248}, {3126, 316},
    {3281, 322}, {3410, 220}, {3554, 154}, {3700, 209}, {3850, 283}, {4008, 256}, {4133, 162}, {4294, 122}, {4444, 195},
    {4587, 267}, {4727, 338}, {4870, 413}, {5012, 478},
};
// clang-format on

constexpr WorldMapLayout kMap{.worldNumber = kTruck,
                              .slots = kSlots,
                              .upgradeButtonPos = {1327, 505},
                              .previousButtonPos = {231, 109},
                              .nextButtonPos = {4267, 322},
                              .sightPos = {744, 252}};

}  // namespace

constexpr RestaurantFacts kFacts{
    .truck = kTruck,
    .levels = 30,
    .name = phrase("Crescent Roll"),
    .packMegabytes = 2.7f,
    .welcome = phrase("Welcome Chef! Let's make Crescent Roll."),
    .cloud = {.items = 16, .recipes = 18},
    .map = &kMap,
};

}  // namespace r17
