// What the game knows of the restaurant before its tables are read.
#include "restaurants/r44/t44_cfg.h"

namespace r44 {
namespace {

// The map's road in assets/maps runs through the same slots.
// clang-format off
constexpr engine::Vec2 kSlots[] = {
    {620, 76}, {759, 135}, {896, 192}, {1033, 249}, {1172, 310}, {1309, 371}, {1446, 429}, {1583, 484}, {1726, 496},
    {1871, 482}, {2007, 420}, {2131, 331}, {2252, 238}, {2378, 145}, {2530, 142}, {2663, 203}, {2800, 260},
    {2937, 327}, {3073, 386}, {3213, 449}, {3370, 479}, {3523, 482}, {3668, 483}, {3809, 483}, {3946, 426},
    {4063, 343}, {4186, 269}, {4311, 209}, {4449, 163}, {4585, 140}, {4728, 137}, {4867, 154}, {5001, 187},
    {5132, 228}, {5260, 274}, {5387, 326}, {5511, 387}, {5649, 387}, {5783, 387}, {5920, 387}, {6059, 383},
};
// clang-format on

constexpr WorldMapLayout kMap{.worldNumber = kTruck,
                              .slots = kSlots,
                              .upgradeButtonPos = {1120, 492},
                              .previousButtonPos = {243, 10},
                              .nextButtonPos = {5796, 28},
                              .sightPos = {744, 252}};

}  // namespace

constexpr RestaurantFacts kFacts{
    .truck = kTruck,
    .levels = 40,
    .name = phrase("Choco Waffle"),
    .packMegabytes = 3.0f,
    .welcome = phrase("Welcome Chef! Let's make Choco Waffle."),
    .cloud = {.items = 15, .recipes = 11},
    .map = &kMap,
};

}  // namespace r44
